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
        <source>Usage: tallimar [--help | --version]

Counts down the days, hours, minutes and seconds to one moment you
choose, in a small window and on its taskbar entry. The &quot;?&quot; button (or
&quot;?&quot; and F1 on the window) sets the date, the time and a title; &quot;T&quot; keeps
the window above all others, &quot;B&quot; puts it back among them. The program
takes no other arguments: anything else on the command line is ignored.

  --help     show this text and exit
  --version  show the version and exit

Files:
  $XDG_CONFIG_HOME/Tallimar.conf
      the target and the title (section [data], keys date and title);
      ~/.config/Tallimar.conf when XDG_CONFIG_HOME is unset, empty or not
      an absolute path

Environment:
  XDG_CONFIG_HOME
      the folder of the settings file
  DISPLAY, WAYLAND_DISPLAY
      the display to show the window on; X11 is preferred where both are
      set, since only there can the window stay above the others
  QT_QPA_PLATFORM
      the display platform to use instead (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      the session bus of the desktop's notification server
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      the language of the texts, the calendar, the decimal separator of
      the stored date and the order of the date's fields

See tallimar(1).
</source>
        <translation>使い方: tallimar [--help | --version]

選んだひとつの時点までの日数、時間、分、秒を、小さなウィンドウと
タスクバーの項目に表示します。&quot;?&quot; ボタン (またはウィンドウ上で &quot;?&quot; と
F1) で日付、時刻、タイトルを設定します。&quot;T&quot; はウィンドウを常に手前に、
&quot;B&quot; は元に戻します。ほかの引数は受け付けず、コマンドラインのそれ以外
の部分は無視します。

  --help     このテキストを表示して終了
  --version  バージョンを表示して終了

ファイル:
  $XDG_CONFIG_HOME/Tallimar.conf
      目標とタイトル (セクション [data]、キー date と title)。
      XDG_CONFIG_HOME が未設定、空、または絶対パスでないときは
      ~/.config/Tallimar.conf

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

tallimar(1) を参照してください。
</translation>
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
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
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
</TS>
