<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: אין תצוגה שבה אפשר להציג את החלון: הפעילו אותו בשולחן עבודה, או הגדירו DISPLAY (X11) או WAYLAND_DISPLAY (Wayland); לתצוגה וירטואלית הפעילו אותו כ־'xvfb-run tallimar'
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
        <translation>שימוש: tallimar [--help | --version]

סופר לאחור את הימים, השעות, הדקות והשניות עד לרגע שתבחרו, בחלון קטן
ובפריט שלו בשורת המשימות. הכפתור &quot;?&quot; (או &quot;?&quot; ו־F1 בחלון) קובע את
התאריך, השעה וכותרת; &quot;T&quot; שומר את החלון מעל כל האחרים, &quot;B&quot; מחזיר
אותו ביניהם. התוכנית אינה מקבלת ארגומנטים אחרים: כל השאר בשורת
הפקודה מתעלמים ממנו.

  --help     הצגת טקסט זה ויציאה
  --version  הצגת הגרסה ויציאה

קבצים:
  $XDG_CONFIG_HOME/Tallimar.conf
      היעד והכותרת (מקטע [data], מפתחות date ו־title);
      ~/.config/Tallimar.conf כאשר XDG_CONFIG_HOME אינו מוגדר, ריק או אינו
      נתיב מוחלט

סביבה:
  XDG_CONFIG_HOME
      התיקייה של קובץ ההגדרות
  DISPLAY, WAYLAND_DISPLAY
      התצוגה שבה יוצג החלון; כאשר שתיהן מוגדרות מעדיפים את X11, כי רק שם
      החלון יכול להישאר מעל האחרים
  QT_QPA_PLATFORM
      פלטפורמת התצוגה לשימוש במקום (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      אפיק ההפעלה של שרת ההודעות של שולחן העבודה
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      המפריד העשרוני של התאריך השמור וסדר שדות התאריך; השפה

ראו tallimar(1).
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' אינו ערך נקודה צפה תקין</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>לא ניתן לקרוא את הנתונים של '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>סוג נתונים לא תקין עבור '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>לא ניתן ליצור את המפתח %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>לא ניתן לשמור את הנתונים של '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>הקובץ הוא קישור שמשתמש אחר יכול לשנות.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>הדיסק מלא.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>התיקייה לקריאה בלבד.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>הקובץ לקריאה בלבד.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>הקובץ גדול מ־1 MiB.</translation>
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
        <translation>לוח שנה</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>דק׳</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>שנ׳</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>עזרה/הגדרות</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>תמיד למעלה</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>ביטול תמיד למעלה</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>לחצו</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>כדי</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>לקבוע</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 יום</numerusform>
            <numerusform>%1 ימים</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>הספירה לאחור עד %1 הסתיימה.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>הצג</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>הגדרות (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>השארת החלון מעל החלונות האחרים (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>הפסקת השארת החלון מעל האחרים (B)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>התוכנית Tallimar סופרת לאחור עד לרגע האחד שתבחרו:
את הימים, השעות, הדקות והשניות שנותרו,
בחלון שלו ובכפתור שלו בשורת המשימות.
הגדירו למטה את התאריך, השעה וכותרת;
הם נשמרים עבורכם עד שתשנו אותם.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>הגדרה</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>שעה (שע׳/דק׳/שנ׳):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>כותרת:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>דוא״ל:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>הזינו תאריך, או קבעו את השעה ל־0:00:00 כדי לנקות את היעד.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>התאריך הזה אינו שלם.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>התאריך הזה אינו קיים.</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>MMMM, yyyy</source>
        <comment>the calendar's title, the month and the year, in Qt's date format</comment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
</TS>
