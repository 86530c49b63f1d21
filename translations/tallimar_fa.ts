<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: نمایشگری برای نشان دادن پنجره نیست: آن را روی یک میزکار اجرا کنید، یا DISPLAY (X11) یا WAYLAND_DISPLAY (Wayland) را تنظیم کنید؛ برای نمایشگر مجازی آن را با 'xvfb-run tallimar' اجرا کنید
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
        <translation>کاربرد: tallimar [--countdown NAME] [--configure]
        tallimar --new
        tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
        tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                 [--count-up on|off] [--sound on|off]
        tallimar --list [--json] | --help | --version

روزها، ساعت‌ها، دقیقه‌ها و ثانیه‌ها را تا لحظه‌ای که برمی‌گزینید، در
پنجره‌ای کوچک و در نوار وظیفه می‌شمارد. دکمهٔ &quot;?&quot; (یا &quot;?&quot; و F1 در پنجره)
تاریخ (تایپ‌شده یا از تقویم کشویی)، زمان و عنوان را تنظیم می‌کند؛ &quot;T&quot;
پنجره را بالای همه نگه می‌دارد و &quot;B&quot; آن را به میان دیگر پنجره‌ها برمی‌گرداند.
منوی پنجره (کلیک راست، کلید منو یا Shift+F10) شمارش معکوس تازه می‌سازد،
یکی را هنگام ورود اجرا می‌کند و یکی را حذف می‌کند. هر چیز دیگری در خط
فرمان پذیرفته نمی‌شود.

  -c, --countdown NAME  شمارش معکوس NAME، در پرونده‌ای جداگانه؛
                        بدون آن، شمارش معکوس پیش‌فرض
  --configure           هنگام آغاز، پنجرهٔ پیکربندی را باز می‌کند
  --new                 شمارش معکوس تازه‌ای با نام آزاد بعدی آغاز
                        می‌کند و پنجرهٔ پیکربندی‌اش را باز می‌کند
  --list                نام، هدف و عنوان هر شمارش معکوس را چاپ می‌کند
                        (با --json: به‌صورت JSON، برای اسکریپت‌ها)
  --set DATE            هدف را ذخیره می‌کند (&quot;2030-12-24 18:00&quot; یا تاریخ
                        آن‌گونه که پنجرهٔ پیکربندی می‌خواند، سپس زمان)
                        و خارج می‌شود؛ پنجرهٔ آن شمارش آن را نشان می‌دهد
  --title TEXT          همراه --set: ‏TEXT را عنوان ذخیره می‌کند
  --zone ZONE           همراه --set: لحظه را در منطقهٔ زمانی ZONE نگه می‌دارد
                        («Asia/Tokyo»، «UTC+09:00») یا در وقت محلی
                        («local»)؛ همچنین DATE‌ای که به «+09:00» یا «Z» ختم شود
  --repeat R            آن لحظه تکرار می‌شود: never، yearly، monthly،
                        weekly یا daily، در همان ساعت؛ روزی که ماه یا
                        سال ندارد (سی‌ویکم، اسفند سی‌ام) آخرین روز آن ماه
                        می‌شود
  --remind LIST         یادآوری پیش از آن لحظه: «1d,1h,10m» (روز، ساعت،
                        دقیقه پیش از آن)، یا «none»
  --count-up on|off     پس از آن لحظه، زمان گذشته را بشمار
  --sound on|off        پخش زنگ هشدار در لحظهٔ موعد (به‌طور پیش‌فرض روشن)
                        (با --set یا به‌تنهایی: انتخاب را ذخیره می‌کنند
                        و خارج می‌شوند)
  --help                نمایش این متن و خروج
  --version             نمایش نسخه و خروج

پرونده‌ها:
  $XDG_CONFIG_HOME/Tallimar.conf
      هدف و عنوان شمارش معکوس پیش‌فرض (بخش [data]، کلیدهای date و title)؛
      ‎~/.config/Tallimar.conf وقتی XDG_CONFIG_HOME تنظیم نشده، خالی است
      یا مسیر مطلق نیست
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      پروندهٔ شمارش معکوس نام‌دار (&quot;/&quot; و &quot;%&quot; و &quot;~&quot; و &quot;\&quot; و &quot;.&quot; آغازین
      در NAME به شکل %XX نوشته می‌شوند)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      شمارش معکوسی که هنگام ورود اجرا می‌شود

محیط:
  XDG_CONFIG_HOME
      پوشهٔ پروندهٔ تنظیمات
  DISPLAY, WAYLAND_DISPLAY
      نمایشگری که پنجره روی آن نشان داده می‌شود؛ اگر هر دو تنظیم شده باشند
      X11 ترجیح دارد، چون فقط آنجا پنجره می‌تواند بالای بقیه بماند
  QT_QPA_PLATFORM
      سکوی نمایشی که به جای آن به کار می‌رود (xcb، wayland)
  DBUS_SESSION_BUS_ADDRESS
      گذرگاه نشست کارساز اعلان‌های میزکار
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      جداکنندهٔ اعشاری تاریخ ذخیره‌شده و ترتیب بخش‌های تاریخ؛ زبان

وضعیت خروج: ۰ پس از انجام؛ ۱ بدون نمایشگر یا وقتی هدف ذخیره نشود؛ ۲ برای
تاریخی که خوانده نمی‌شود یا گزینه‌هایی که با هم جور نیستند.

نگاه کنید به tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(پیش‌فرض)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(بدون هدف)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(خوانده نمی‌شود: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>«%1» تاریخ و زمانی نیست که برنامه بتواند بخواند (آن را به شکل 2030-12-24 18:00 بنویسید)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>«%1» اختلاف ساعت خودش را دارد: با «--zone» همراه نمی‌شود</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>«%1» منطقهٔ زمانی‌ای نیست که این سیستم بشناسد (آن را به شکل Asia/Tokyo، UTC+09:00 یا local بنویسید)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; همان ۳۰ دسامبر ۱۸۹۹ است، روزی که به معنای نبودِ هدف است؛ نمی‌تواند هدف باشد</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' عدد اعشاری معتبری نیست</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>خواندن داده‌های '%s' ممکن نشد</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>نوع دادهٔ '%s' نامعتبر است</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>ساختن کلید %s ممکن نشد</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>ذخیرهٔ داده‌های '%s' ممکن نشد</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>این پرونده پیوندی است که کاربر دیگری می‌تواند آن را تغییر دهد.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>پوشه هنگام ذخیره تغییر کرد؛ دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>دیسک پر است.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>این پوشه فقط‌خواندنی است.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>این پرونده فقط‌خواندنی است.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>این یک پروندهٔ معمولی نیست.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>این پرونده بزرگ‌تر از ۱ مبی‌بایت است.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>نوشتن «%s» ممکن نشد</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>حذف «%s» ممکن نشد</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>اجرای «%s» ممکن نشد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Countdowns</name>
    <message>
        <source>Countdown %1</source>
        <comment>the name of a new countdown</comment>
        <translation>شمارش معکوس %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>تقویم</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>روز</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>ماه</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>سال</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>راهنما/تنظیمات</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>همیشه در بالا</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>لغو همیشه در بالا</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>برای تنظیم</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>را</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>بزنید</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 روز</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>شمارش معکوس تا %1 به پایان رسید.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>تنظیمات (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>نگه داشتن پنجره روی پنجره‌های دیگر (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>دیگر پنجره را روی پنجره‌های دیگر نگه ندار (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>شمارش معکوس تازه</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>اجرا هنگام ورود</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>حذف این شمارش معکوس…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>شمارش معکوس «%1» حذف شود؟ هدف و عنوان آن از دست می‌رود.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>منطقهٔ زمانی…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>تکرار</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>هر سال</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>هر ماه</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>هر هفته</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>هر روز</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>یک روز قبل</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>یک ساعت قبل</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>ده دقیقه قبل</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>پس از آن لحظه</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>ادامه به زیر صفر</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>شمارش رو به بالا</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>صدا در لحظهٔ موعد</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>زمان گذشته از آن لحظه</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln روز دیگر: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln ساعت دیگر: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>%Ln دقیقه دیگر: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>%1 روز %2 گذشته</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>برنامهٔ Tallimar تا لحظه‌ای که برمی‌گزینید شمارش معکوس می‌کند:
روزها، ساعت‌ها، دقیقه‌ها و ثانیه‌هایی که مانده است،
در پنجرهٔ خود و روی دکمه‌اش در نوار وظیفه.
تاریخ، زمان و عنوان را در پایین تنظیم کنید؛
تا وقتی که آن‌ها را تغییر دهید، نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>تنظیم</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>زمان (س/د/ث):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>تاریخ:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>عنوان:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>ایمیل:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>تاریخی وارد کنید، یا برای پاک کردن هدف زمان را ۰:۰۰:۰۰ بگذارید.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>این تاریخ کامل نیست.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>چنین تاریخی وجود ندارد.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>تنظیمات (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>تاریخ و ساعت در %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>تنظیمات — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>تنظیمات — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>سال قبل</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>ماه قبل</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>ماه بعد</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>سال بعد</translation>
    </message>
    <message>
        <source>MMMM, yyyy</source>
        <comment>the calendar's title, the month and the year, in Qt's date format</comment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;جستجو:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>جستجوی منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>منطقه‌های زمانی</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>وقت محلی</translation>
    </message>
</context>
</TS>
