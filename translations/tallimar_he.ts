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
        <translation>שימוש: tallimar [--countdown NAME] [--configure]
       tallimar --new
       tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
       tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                [--count-up on|off] [--sound on|off]
       tallimar --list [--json] | --help | --version

סופר לאחור את הימים, השעות, הדקות והשניות עד לרגע שתבחרו, בחלון קטן
ובכפתור שלו בשורת המשימות. הכפתור &quot;?&quot; (או &quot;?&quot; ו־F1 בחלון) קובע את התאריך
(בהקלדה, או מלוח שנה נפתח), את השעה ואת הכותרת; &quot;T&quot; משאיר את החלון מעל
כל האחרים, &quot;B&quot; מחזיר אותו ביניהם. התפריט של החלון (לחיצה ימנית, מקש
התפריט או Shift+F10) יוצר ספירה לאחור חדשה, מפעיל אחת בכניסה למערכת
ומסיר אחת. כל דבר אחר בשורת הפקודה נדחה.

  -c, --countdown NAME  הספירה לאחור NAME, בקובץ משלה;
                        בלעדיה, הספירה לאחור ברירת המחדל
  --configure           לפתוח את חלון ההגדרות בהפעלה
  --new                 להפעיל ספירה לאחור חדשה בשם הפנוי הבא
                        ולפתוח את חלון ההגדרות שלה
  --list                להדפיס שם, יעד וכותרת של כל ספירה לאחור
                        (עם --json: כ־JSON, לסקריפטים)
  --set DATE            לשמור את היעד (&quot;2030-12-24 18:00&quot;, או התאריך
                        כפי שחלון ההגדרות קורא אותו ואחריו השעה)
                        ולצאת; חלון של אותה ספירה מציג אותו מיד
  --title TEXT          עם --set: לשמור את TEXT ככותרת
  --zone ZONE           עם --set: לשמור את הרגע באזור הזמן ZONE
                        (‏&quot;Asia/Tokyo&quot;, ‏&quot;UTC+09:00&quot;) או בשעון המקומי
                        (‏&quot;local&quot;); כך גם DATE שמסתיים ב-&quot;+09:00&quot; או &quot;Z&quot;
  --repeat R            הרגע חוזר: never, yearly, monthly, weekly או
                        daily, באותה שעה; יום שאין בחודש או בשנה (ה־31,
                        29 בפברואר) הוא היום האחרון של אותו חודש
  --remind LIST         הודעה לפני הרגע: &quot;1d,1h,10m&quot; (ימים, שעות, דקות
                        לפני), או &quot;none&quot;
  --count-up on|off     אחרי הרגע, לספור את הזמן שעבר מאז
  --sound on|off        השמעת צליל התראה ברגע היעד (מופעל כברירת מחדל)
                        (עם --set או לבד: שומרות את הבחירה ויוצאות)
  --help                הצגת טקסט זה ויציאה
  --version             הצגת הגרסה ויציאה

קבצים:
  $XDG_CONFIG_HOME/Tallimar.conf
      היעד והכותרת של ברירת המחדל (מקטע [data], מפתחות date ו־title);
      ~/.config/Tallimar.conf כאשר XDG_CONFIG_HOME אינו מוגדר, ריק או אינו
      נתיב מוחלט
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      הקובץ של ספירה לאחור בעלת שם (&quot;/&quot;, &quot;%&quot;, &quot;~&quot;, &quot;\&quot; ו־&quot;.&quot; בתחילת
      NAME נכתבים כ־%XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      ספירה לאחור שמופעלת בכניסה למערכת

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

מצב יציאה: 0 בהצלחה; 1 בלי תצוגה, או כשלא ניתן לשמור יעד; 2 לתאריך
שלא ניתן לקרוא או לאפשרויות שאינן הולכות יחד.

ראו tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(ברירת מחדל)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(אין יעד)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(לא ניתן לקריאה: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>&apos;%1&apos; אינו תאריך ושעה שהתוכנית יכולה לקרוא (כתבו אותו כ־2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>ל-&apos;%1&apos; יש היסט משלו: הוא לא הולך עם &apos;--zone&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; אינו אזור זמן שהמערכת מכירה (כתבו אותו כ-Asia/Tokyo, ‏UTC+09:00 או local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; הוא 30 בדצמבר 1899, היום שמשמעו אין יעד; הוא לא יכול להיות יעד</translation>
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
        <source>The folder changed while it was being saved; try again.</source>
        <translation>התיקייה השתנתה בזמן השמירה; נסו שוב.</translation>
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
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>לא ניתן לכתוב את &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>לא ניתן להסיר את &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>לא ניתן להפעיל את &apos;%s&apos;</translation>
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
        <translation>ספירה לאחור %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>יום</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>חודש</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>שנה</translation>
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
        <translation>הצגה</translation>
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
    <message>
        <source>New countdown</source>
        <translation>ספירה לאחור חדשה</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>הפעלה בכניסה למערכת</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>הסרת ספירה לאחור זו…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>להסיר את הספירה לאחור „%1”? היעד והכותרת שלה יאבדו.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>אזור זמן…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>כל שנה</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>כל חודש</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>כל שבוע</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>כל יום</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>תזכורת</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>יום לפני</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>שעה לפני</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>עשר דקות לפני</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>אחרי הרגע</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>להמשיך מתחת לאפס</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>לספור קדימה</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>צליל ברגע היעד</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>הזמן מאז הרגע</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>בעוד %Ln יום: %1</numerusform>
            <numerusform>בעוד %Ln ימים: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>בעוד %Ln שעה: %1</numerusform>
            <numerusform>בעוד %Ln שעות: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>בעוד %Ln דקה: %1</numerusform>
            <numerusform>בעוד %Ln דקות: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>לפני %1 יום %2</numerusform>
            <numerusform>לפני %1 ימים %2</numerusform>
        </translation>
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
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>הגדרות (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>תאריך ושעה ב-%1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>הגדרות — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>הגדרות — %1 (%2)</translation>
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
<context>
    <name>TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>אזור זמן</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;חיפוש:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>חיפוש אזור זמן</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>אזורי זמן</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>שעון מקומי</translation>
    </message>
</context>
</TS>
