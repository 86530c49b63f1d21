<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: 没有可以显示窗口的显示器：请在桌面上运行，或设置 DISPLAY (X11) 或 WAYLAND_DISPLAY (Wayland)；若要使用虚拟显示器，请以 'xvfb-run tallimar' 运行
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
        <translation>用法: tallimar [--countdown NAME] [--configure]
    tallimar --new
    tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
    tallimar [--countdown NAME] [--repeat R] [--remind LIST]
             [--count-up on|off] [--sound on|off]
    tallimar --list [--json] | --help | --version

在一个小窗口及其任务栏项中倒数到您选定时刻的天、时、分、秒。&quot;?&quot; 按钮
(或在窗口中按 &quot;?&quot; 和 F1) 设置日期 (输入，或从下拉日历中选择)、时间和
标题；&quot;T&quot; 使窗口保持在其他窗口之上，&quot;B&quot; 使其恢复原状。窗口的菜单
(右键单击、菜单键或 Shift+F10) 可新建倒计时、设为登录时启动及删除
倒计时。命令行中的其他内容均被拒绝。

  -c, --countdown NAME  倒计时 NAME，保存在单独的文件中；
                        不指定时为默认倒计时
  --configure           启动时打开配置对话框
  --new                 以下一个可用名称启动新的倒计时
                        并打开其配置对话框
  --list                列出每个倒计时的名称、目标和标题
                        （与 --json 一起：以 JSON 输出，供脚本使用）
  --set DATE            保存目标 (&quot;2030-12-24 18:00&quot;，或配置对话框
                        能读取的日期，再加时间) 后退出；
                        该倒计时的窗口会立即显示
  --title TEXT          与 --set 一起：将 TEXT 保存为标题
  --zone ZONE           与 --set 一起：将时刻保持在时区 ZONE
                        （“Asia/Tokyo”、“UTC+09:00”）或本地时间
                        （“local”）；以“+09:00”或“Z”结尾的 DATE 亦然
  --repeat R            该时刻重复：never、yearly、monthly、weekly 或
                        daily，时间不变；某月或某年没有的日子（31日、
                        2月29日）取该月的最后一天
  --remind LIST         在该时刻之前提醒：&quot;1d,1h,10m&quot;（提前的天、小时、
                        分钟），或 &quot;none&quot;
  --count-up on|off     该时刻之后，计算已过去的时间
  --sound on|off        到时刻时响起提示音（默认开启）
                        （与 --set 一起或单独使用：保存选择后退出）
  --help                显示此文本并退出
  --version             显示版本并退出

文件:
  $XDG_CONFIG_HOME/Tallimar.conf
      默认倒计时的目标和标题（节 [data]，键 date 和 title）；
      XDG_CONFIG_HOME 未设置、为空或不是绝对路径时为
      ~/.config/Tallimar.conf
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      命名倒计时的文件（NAME 中的 &quot;/&quot;、&quot;%&quot;、&quot;~&quot;、&quot;\&quot; 和开头的 &quot;.&quot;
      写作 %XX）
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      登录时启动的倒计时

环境变量:
  XDG_CONFIG_HOME
      设置文件所在的文件夹
  DISPLAY, WAYLAND_DISPLAY
      显示窗口的显示器；两者都设置时优先使用 X11，
      因为只有在那里窗口才能保持在其他窗口之上
  QT_QPA_PLATFORM
      改用的显示平台（xcb、wayland）
  DBUS_SESSION_BUS_ADDRESS
      桌面通知服务器的会话总线
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      保存日期的小数点符号和日期各部分的顺序；界面语言

退出状态：成功为 0；没有显示器或无法保存目标时为 1；日期无法读取或
选项不能同时使用时为 2。

参见 tallimar(1)。
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(默认)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(无目标)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(无法读取：%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>“%1”不是程序能读取的日期和时间（请写成 2030-12-24 18:00）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>“%1”自带偏移：不能与“--zone”一起使用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>“%1”不是本系统已知的时区（请写成 Asia/Tokyo、UTC+09:00 或 local）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; 是 1899 年 12 月 30 日，表示没有目标的日子；不能作为目标</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' 不是有效的浮点数</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>无法读取 '%s' 的数据</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>'%s' 的数据类型无效</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>无法创建键 %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>无法保存 '%s' 的数据</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>该文件是一个其他用户可以更改的链接。</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>保存时文件夹发生了变化；请重试。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>该文件夹是只读的。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>该文件是只读的。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>该文件大于 1 MiB。</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>无法写入“%s”</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>无法删除“%s”</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>无法启动“%s”</translation>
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
        <translation>倒计时 %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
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
        <translation>天</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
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
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>帮助/设置</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>取消总在最前</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>按</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>进行</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>设置</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1天</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>到 %1 的倒计时已结束。</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>设置 (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>让窗口保持在其他窗口之上 (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>不再让窗口保持在其他窗口之上 (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>新建倒计时</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>删除此倒计时…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>删除倒计时“%1”？其目标和标题将丢失。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>时区…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>提前一天</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>提前一小时</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>提前十分钟</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>到时之后</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>继续倒数到负数</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>正向计时</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>到时提示音</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>自那一刻起经过的时间</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln天后：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln小时后：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln分钟后：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>已过 %1天 %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar 为你选定的那一刻倒计时：
显示剩余的天数、小时、分钟和秒数，
显示在它的窗口和任务栏按钮上。
请在下面设置日期、时间和标题；
在你更改之前，它们会一直保存。</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>时间 (时/分/秒):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>电子邮件:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>请输入日期，或将时间设为 0:00:00 以清除目标。</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>此日期不完整。</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>此日期不存在。</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>设置 (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>%1 的日期和时间</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>设置 — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>设置 — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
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
        <translation>时区</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>查找(&amp;F)：</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>查找时区</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>时区列表</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>本地时间</translation>
    </message>
</context>
</TS>
