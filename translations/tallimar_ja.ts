<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: ウィンドウを表示するディスプレイがありません: デスクトップで起動するか、DISPLAY (X11) または WAYLAND_DISPLAY (Wayland) を設定してください。仮想ディスプレイでは 'xvfb-run tallimar' として起動してください
</translation>
    </message>
    <message>
        <source>Usage: tallimar [--countdown NAME] [--configure]
       tallimar --new
       tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
       tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                [--count-up on|off] [--sound on|off]
       tallimar --list [--json] | --help | --version

Counts down the days, hours, minutes and seconds to one moment you
choose, in a small window and on its taskbar entry. The &quot;?&quot; button (or
&quot;?&quot; and F1 on the window) sets the date (typed, or from a drop-down
calendar), the time and a title; &quot;T&quot; keeps the window above all others,
&quot;B&quot; puts it back among them. The window&apos;s menu (right click, the Menu
key or Shift+F10) makes a new countdown, starts one at login and
removes one. Anything else on the command line is refused.

  -c, --countdown NAME  the countdown NAME, kept in a file of its own;
                        without it, the default countdown
  --configure           open the Configure dialog at start
  --new                 start a new countdown under the next free name
                        and open its Configure dialog
  --list                print each countdown&apos;s name, target and title
                        (with --json: as JSON, for scripts)
  --set DATE            store the target (&quot;2030-12-24 18:00&quot;, or the date
                        as the Configure dialog reads it, then the time)
                        and exit; a window of that countdown shows it
  --title TEXT          with --set: store TEXT as the title
  --zone ZONE           with --set: keep the moment in the time zone ZONE
                        (&quot;Asia/Tokyo&quot;, &quot;UTC+09:00&quot;) or in local time
                        (&quot;local&quot;); a DATE ending in &quot;+09:00&quot; or &quot;Z&quot; too
  --repeat R            the moment comes back: never, yearly, monthly,
                        weekly or daily, at the same time of day; a day
                        a month or a year lacks (the 31st, 29 February)
                        is that month&apos;s last day
  --remind LIST         a notice before the moment: &quot;1d,1h,10m&quot; (days,
                        hours, minutes before), or &quot;none&quot;
  --count-up on|off     after the moment, count the time since it
  --sound on|off        sound an alarm at the moment (on by default)
                        (with --set, or alone: these store the choice
                        and exit)
  --help                show this text and exit
  --version             show the version and exit

Files:
  $XDG_CONFIG_HOME/Tallimar.conf
      the default countdown&apos;s target and title (section [data], keys
      date and title); ~/.config/Tallimar.conf when XDG_CONFIG_HOME is
      unset, empty or not an absolute path
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      a named countdown&apos;s (&quot;/&quot;, &quot;%&quot;, &quot;~&quot;, &quot;\&quot; and a leading &quot;.&quot; of
      NAME written as %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      a countdown started at login

Environment:
  XDG_CONFIG_HOME
      the folder of the settings files
  DISPLAY, WAYLAND_DISPLAY
      the display to show the window on; X11 is preferred where both are
      set, since only there can the window stay above the others
  QT_QPA_PLATFORM
      the display platform to use instead (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      the session bus of the desktop&apos;s notification server
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      the language of the texts, the calendar, the decimal separator of
      the stored date and the order of the date&apos;s fields

Exit status: 0 when done; 1 with no display, or when a target cannot
be stored; 2 for a date that cannot be read or options that do not go
together.

See tallimar(1).
</source>
        <translation>使い方: tallimar [--countdown NAME] [--configure]
     tallimar --new
     tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
     tallimar [--countdown NAME] [--repeat R] [--remind LIST]
              [--count-up on|off] [--sound on|off]
     tallimar --list [--json] | --help | --version

選んだ時刻までの日、時、分、秒を、小さなウィンドウとタスクバーの項目で
カウントダウンします。「?」ボタン (またはウィンドウで「?」と F1) で日付
(入力、またはドロップダウンのカレンダーから)、時刻、タイトルを設定します。
「T」はウィンドウを常に手前に表示し、「B」は元に戻します。ウィンドウの
メニュー (右クリック、メニューキー、Shift+F10) で、新しいカウントダウンの
作成、ログイン時の起動、削除ができます。コマンドラインのその他の内容は
拒否されます。

  -c, --countdown NAME  カウントダウン NAME (専用のファイルに保存)。
                        指定しないときは既定のカウントダウン
  --configure           起動時に設定ダイアログを開く
  --new                 次の空いている名前で新しいカウントダウンを
                        起動し、設定ダイアログを開く
  --list                各カウントダウンの名前、目標、タイトルを表示
                        (--json と共に: スクリプト向けの JSON で)
  --set DATE            目標を保存して終了 (「2030-12-24 18:00」、または
                        設定ダイアログが読める形式の日付と時刻)。
                        そのカウントダウンのウィンドウにすぐ反映
  --title TEXT          --set と共に: TEXT をタイトルとして保存
  --zone ZONE           --set と共に: 時刻をタイムゾーン ZONE で保持
                        (「Asia/Tokyo」、「UTC+09:00」)またはローカル時刻
                        (「local」)で保持。「+09:00」や「Z」で終わる DATE も同様
  --repeat R            その時刻を繰り返す: never、yearly、monthly、weekly、
                        daily のいずれか。時刻は同じ。月や年にない日
                        (31日、2月29日) はその月の最終日
  --remind LIST         その時刻の前の通知: &quot;1d,1h,10m&quot; (何日・何時間・
                        何分前か)、または &quot;none&quot;
  --count-up on|off     その時刻の後、経過時間を数える
  --sound on|off        その時刻にアラームを鳴らす (既定はオン)
                        (--set と共に、または単独で: 選択を保存して終了)
  --help                このテキストを表示して終了
  --version             バージョンを表示して終了

ファイル:
  $XDG_CONFIG_HOME/Tallimar.conf
      既定のカウントダウンの目標とタイトル (セクション [data]、キー date と
      title)。XDG_CONFIG_HOME が未設定、空、または絶対パスでないときは
      ~/.config/Tallimar.conf
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      名前付きカウントダウンのファイル (NAME の「/」「%」「~」「\」と
      先頭の「.」は %XX と書く)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      ログイン時に起動するカウントダウン

環境変数:
  XDG_CONFIG_HOME
      設定ファイルのフォルダー
  DISPLAY, WAYLAND_DISPLAY
      ウィンドウを表示するディスプレイ。両方あれば X11 を使います。
      ウィンドウを常に手前に置けるのはそこだけだからです
  QT_QPA_PLATFORM
      代わりに使う表示プラットフォーム (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      デスクトップの通知サーバーのセッションバス
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      保存する日付の小数点記号と日付の項目の順序、表示言語

終了ステータス: 成功時 0。ディスプレイがないとき、または目標を保存
できないとき 1。読めない日付、または一緒に使えないオプションのとき 2。

tallimar(1) を参照してください。
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(既定)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(目標なし)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(読み込めません: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>「%1」は読み取れる日付と時刻ではありません (2030-12-24 18:00 の形式で書いてください)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>&apos;%1&apos; には独自のオフセットがあります: &apos;--zone&apos; とは併用できません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; はこのシステムが知らないタイムゾーンです (Asia/Tokyo、UTC+09:00、local のように書いてください)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; は1899年12月30日で、目標なしを表す日です。目標にはできません</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' は有効な浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>'%s' のデータを読み取れませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>'%s' のデータの種類が正しくありません</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>キー %s を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>'%s' のデータを保存できませんでした</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>このファイルは、他のユーザーが変更できるリンクです。</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>保存中にフォルダーが変更されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>フォルダーは読み取り専用です。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>ファイルは読み取り専用です。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>ファイルが 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>「%s」を書き込めませんでした</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>「%s」を削除できませんでした</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>「%s」を起動できませんでした</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Countdowns</name>
    <message>
        <source>Countdown %1</source>
        <comment>the name of a new countdown</comment>
        <translation>カウントダウン %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>ヘルプ/設定</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>手前に表示をやめる</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>設定は</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>を</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>押す</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1日</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>%1 までのカウントダウンが終わりました。</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>設定 (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>ウィンドウを他のウィンドウより手前に表示する (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>ウィンドウを手前に表示するのをやめる (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>新しいカウントダウン</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>このカウントダウンを削除…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>カウントダウン「%1」を削除しますか? 目標とタイトルは失われます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>タイムゾーン…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>1日前</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>1時間前</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>10分前</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>その時刻の後</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>マイナスで数え続ける</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>経過時間を数える</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>その時刻に音を鳴らす</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>その時刻からの経過時間</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln日後: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln時間後: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln分後: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>%1日 %2 経過</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar はあなたが選んだひとつの時点までを数えます。
残りの日数、時間、分、秒を
ウィンドウとタスクバーのボタンに表示します。
下で日付、時刻、タイトルを設定してください。
変更するまで保存されます。</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>時刻 (時/分/秒):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>メール:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>日付を入力するか、目標を消すには時刻を 0:00:00 にしてください。</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>この日付は完全ではありません。</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>この日付は存在しません。</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>設定 (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>%1 の日付と時刻</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>設定 — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>設定 — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>MMMM, yyyy</source>
        <comment>the calendar's title, the month and the year, in Qt's date format</comment>
        <translation>yyyy年M月</translation>
    </message>
</context>
<context>
    <name>TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>タイムゾーンを検索</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>タイムゾーン一覧</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>ローカル時刻</translation>
    </message>
</context>
</TS>
