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
        <translation>الاستخدام: tallimar [--help | --version]

يعدّ تنازليًا الأيام والساعات والدقائق والثواني حتى اللحظة التي تختارها،
في نافذة صغيرة وعلى عنصرها في شريط المهام. الزر &quot;?&quot; (أو &quot;?&quot; وF1 في
النافذة) يضبط التاريخ والوقت والعنوان؛ &quot;T&quot; يبقي النافذة فوق كل النوافذ،
و&quot;B&quot; يعيدها بينها. لا يقبل البرنامج وسائط أخرى: يُتجاهل كل ما سوى ذلك
في سطر الأوامر.

  --help     عرض هذا النص والخروج
  --version  عرض الإصدار والخروج

الملفات:
  $XDG_CONFIG_HOME/Tallimar.conf
      الموعد والعنوان (القسم [data]، المفتاحان date وtitle)؛
      ‎~/.config/Tallimar.conf حين يكون XDG_CONFIG_HOME غير مضبوط أو فارغًا
      أو ليس مسارًا مطلقًا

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

انظر tallimar(1).
</translation>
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
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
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
</TS>
