<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: لا توجد شاشة لعرض النافذة عليها: شغّله على سطح مكتب، أو اضبط DISPLAY (X11) أو WAYLAND_DISPLAY (Wayland)؛ لشاشة افتراضية شغّله بالأمر 'xvfb-run tallimar'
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
        <translation>الاستخدام: tallimar [--countdown NAME] [--configure]
           tallimar --new
           tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
           tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                    [--count-up on|off] [--sound on|off]
           tallimar --list [--json] | --help | --version

يعدّ الأيام والساعات والدقائق والثواني حتى لحظة تختارها، في نافذة صغيرة
وفي مدخلها على شريط المهام. يضبط الزر &quot;?&quot; (أو &quot;?&quot; وF1 في النافذة) التاريخ
(كتابةً أو من تقويم منسدل) والوقت والعنوان؛ ويُبقي &quot;T&quot; النافذة فوق كل
النوافذ الأخرى، ويعيدها &quot;B&quot; بينها. وقائمة النافذة (نقرة يمنى أو مفتاح
القائمة أو Shift+F10) تنشئ عدًّا تنازليًا جديدًا، وتشغّل واحدًا عند الدخول،
وتحذف واحدًا. وكل ما سوى ذلك في سطر الأوامر يُرفَض.

  -c, --countdown NAME  العدّ التنازلي NAME، في ملف خاص به؛
                        ومن دونه العدّ التنازلي الافتراضي
  --configure           فتح نافذة الإعداد عند البدء
  --new                 بدء عدّ تنازلي جديد بالاسم المتاح التالي
                        وفتح نافذة إعداده
  --list                طباعة اسم كل عدّ تنازلي وموعده وعنوانه
                        (مع --json: بصيغة JSON، للنصوص البرمجية)
  --set DATE            حفظ الموعد (&quot;2030-12-24 18:00&quot; أو التاريخ كما
                        تقرؤه نافذة الإعداد ثم الوقت) ثم الخروج؛
                        وتعرضه نافذة ذلك العدّ التنازلي فورًا
  --title TEXT          مع --set: حفظ TEXT عنوانًا
  --zone ZONE           مع --set: إبقاء اللحظة في المنطقة الزمنية ZONE
                        («Asia/Tokyo»، «UTC+09:00») أو بالتوقيت المحلي
                        («local»)؛ وكذلك DATE ينتهي بـ«+09:00» أو «Z»
  --repeat R            تعود اللحظة: never أو yearly أو monthly أو weekly
                        أو daily، في الساعة نفسها؛ واليوم الذي لا يوجد في
                        شهر أو سنة (الحادي والثلاثون، 29 فبراير) يصبح آخر
                        يوم في ذلك الشهر
  --remind LIST         تنبيه قبل اللحظة: &quot;1d,1h,10m&quot; (أيام، ساعات، دقائق
                        قبلها)، أو &quot;none&quot;
  --count-up on|off     بعد اللحظة، عُدّ الوقت المنقضي منذها
  --sound on|off        إطلاق منبّه عند حلول الموعد (مفعّل افتراضيًا)
                        (مع --set أو وحدها: تحفظ الاختيار وتخرج)
  --help                عرض هذا النص والخروج
  --version             عرض الإصدار والخروج

الملفات:
  $XDG_CONFIG_HOME/Tallimar.conf
      موعد العدّ التنازلي الافتراضي وعنوانه (القسم [data]، المفتاحان date
      وtitle)؛ ‎~/.config/Tallimar.conf حين يكون XDG_CONFIG_HOME غير مضبوط
      أو فارغًا أو ليس مسارًا مطلقًا
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      ملف عدّ تنازلي مسمّى (تُكتب &quot;/&quot; و&quot;%&quot; و&quot;~&quot; و&quot;\&quot; و&quot;.&quot; في أول NAME
      على صورة %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      عدّ تنازلي يبدأ عند الدخول

البيئة:
  XDG_CONFIG_HOME
      مجلد ملف الإعدادات
  DISPLAY, WAYLAND_DISPLAY
      الشاشة التي تُعرض عليها النافذة؛ يُفضَّل X11 حين يُضبط الاثنان، إذ هناك
      فقط تستطيع النافذة البقاء فوق غيرها
  QT_QPA_PLATFORM
      منصة العرض التي تُستخدم بدلًا من ذلك (xcb، wayland)
  DBUS_SESSION_BUS_ADDRESS
      ناقل الجلسة لخادم الإشعارات في سطح المكتب
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      الفاصل العشري للتاريخ المحفوظ وترتيب حقول التاريخ؛ اللغة

حالة الخروج: 0 عند النجاح؛ 1 بلا شاشة أو حين يتعذر حفظ الموعد؛ 2 لتاريخ
تتعذر قراءته أو لخيارات لا تجتمع.

انظر tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(الافتراضي)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(بلا موعد)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(تتعذر قراءته: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>&apos;%1&apos; ليس تاريخًا ووقتًا يستطيع البرنامج قراءته (اكتبه هكذا 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>لـ&apos;%1&apos; إزاحة خاصة به: لا يُستعمل مع &apos;--zone&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; ليست منطقة زمنية يعرفها هذا النظام (اكتبها مثل Asia/Tokyo أو UTC+09:00 أو local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; هو 30 ديسمبر 1899، اليوم الذي يعني عدم وجود هدف؛ لا يمكن أن يكون هدفًا</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' ليست قيمة عشرية صالحة</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>تعذّرت قراءة بيانات '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>نوع بيانات غير صالح لـ '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>تعذّر إنشاء المفتاح %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>تعذّر حفظ بيانات '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>الملف رابط يمكن لمستخدم آخر تغييره.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>تغيّر المجلد أثناء حفظه؛ حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>المجلد للقراءة فقط.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>الملف للقراءة فقط.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>حجم الملف أكبر من 1 ميبيبايت.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>تعذرت كتابة &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>تعذر حذف &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>تعذر تشغيل &apos;%s&apos;</translation>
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
        <translation>عدّ تنازلي %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>يوم</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>شهر</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>مساعدة/إعداد</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>إلغاء البقاء في المقدمة</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>اضغط</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>لضبط</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>الموعد</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 يوم</numerusform>
            <numerusform>%1 أيام</numerusform>
            <numerusform>%1 يومًا</numerusform>
            <numerusform>%1 يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>انتهى العد التنازلي حتى %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>الإعدادات (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>إبقاء النافذة فوق النوافذ الأخرى (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>التوقف عن إبقاء النافذة فوق النوافذ الأخرى (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>عدّ تنازلي جديد</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>التشغيل عند الدخول</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>حذف هذا العدّ التنازلي…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>أتريد حذف العدّ التنازلي «%1»؟ سيضيع موعده وعنوانه.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>المنطقة الزمنية…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>كل سنة</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>كل شهر</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>ذكّرني</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>قبل يوم</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>قبل ساعة</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>قبل عشر دقائق</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>بعد الموعد</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>متابعة العد تحت الصفر</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>العد التصاعدي</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>صوت عند حلول الموعد</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>الوقت منذ الموعد</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>خلال %Ln يوم: %1</numerusform>
            <numerusform>خلال يوم واحد: %1</numerusform>
            <numerusform>خلال يومين: %1</numerusform>
            <numerusform>خلال %Ln أيام: %1</numerusform>
            <numerusform>خلال %Ln يومًا: %1</numerusform>
            <numerusform>خلال %Ln يوم: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>خلال %Ln ساعة: %1</numerusform>
            <numerusform>خلال ساعة واحدة: %1</numerusform>
            <numerusform>خلال ساعتين: %1</numerusform>
            <numerusform>خلال %Ln ساعات: %1</numerusform>
            <numerusform>خلال %Ln ساعة: %1</numerusform>
            <numerusform>خلال %Ln ساعة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>خلال %Ln دقيقة: %1</numerusform>
            <numerusform>خلال دقيقة واحدة: %1</numerusform>
            <numerusform>خلال دقيقتين: %1</numerusform>
            <numerusform>خلال %Ln دقائق: %1</numerusform>
            <numerusform>خلال %Ln دقيقة: %1</numerusform>
            <numerusform>خلال %Ln دقيقة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>منذ %1 يوم %2</numerusform>
            <numerusform>منذ %1 يوم %2</numerusform>
            <numerusform>منذ %1 يوم %2</numerusform>
            <numerusform>منذ %1 أيام %2</numerusform>
            <numerusform>منذ %1 يومًا %2</numerusform>
            <numerusform>منذ %1 يوم %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>يعدّ Tallimar تنازليًا حتى اللحظة التي تختارها:
الأيام والساعات والدقائق والثواني المتبقية،
في نافذته وعلى زرّه في شريط المهام.
اضبط التاريخ والوقت والعنوان في الأسفل؛
تبقى محفوظة لك حتى تغيّرها.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الضبط</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>الوقت (س/د/ث):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>البريد:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>أدخل تاريخًا، أو اضبط الوقت على 0:00:00 لمسح الموعد.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>هذا التاريخ غير مكتمل.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>هذا التاريخ غير موجود.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>الإعدادات (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>التاريخ والوقت في %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>الإعدادات — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>الإعدادات — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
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
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>البحث عن منطقة زمنية</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>المناطق الزمنية</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>التوقيت المحلي</translation>
    </message>
</context>
</TS>
