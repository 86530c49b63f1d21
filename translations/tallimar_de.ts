<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: keine Anzeige, auf der das Fenster erscheinen kann: starten Sie es auf einem Desktop, oder setzen Sie DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) auf eine; für eine virtuelle Anzeige starten Sie es als 'xvfb-run tallimar'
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
        <translation>Aufruf: tallimar [--countdown NAME] [--configure]
        tallimar --new
        tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
        tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                 [--count-up on|off] [--sound on|off]
        tallimar --list [--json] | --help | --version

Zählt die Tage, Stunden, Minuten und Sekunden bis zu einem Zeitpunkt,
den Sie wählen, in einem kleinen Fenster und auf seinem Eintrag in der
Taskleiste. Die Schaltfläche &quot;?&quot; (oder &quot;?&quot; und F1 im Fenster) stellt das
Datum (getippt oder aus einem aufklappenden Kalender), die Uhrzeit und den
Titel ein; &quot;T&quot; hält das Fenster über allen anderen, &quot;B&quot; stellt es wieder
zwischen sie. Das Menü des Fensters (Rechtsklick, die Menütaste oder
Umschalt+F10) legt einen neuen Countdown an, startet einen bei der Anmeldung
und entfernt einen. Alles andere auf der Befehlszeile wird abgelehnt.

  -c, --countdown NAME  der Countdown NAME, in einer eigenen Datei;
                        ohne die Option der Standard-Countdown
  --configure           beim Start den Einstellungsdialog öffnen
  --new                 einen neuen Countdown unter dem nächsten freien
                        Namen starten und seinen Dialog öffnen
  --list                Name, Ziel und Titel jedes Countdowns ausgeben
                        (mit --json: als JSON, für Skripte)
  --set DATE            das Ziel speichern (&quot;2030-12-24 18:00&quot; oder das
                        Datum, wie der Dialog es liest, dann die Uhrzeit)
                        und beenden; ein Fenster des Countdowns zeigt es
  --title TEXT          mit --set: TEXT als Titel speichern
  --zone ZONE           mit --set: den Zeitpunkt in der Zeitzone ZONE halten
                        („Asia/Tokyo“, „UTC+09:00“) oder in Ortszeit
                        („local“); ebenso ein DATE mit „+09:00“ oder „Z“ am Ende
  --repeat R            der Zeitpunkt kehrt wieder: never, yearly, monthly,
                        weekly oder daily, zur selben Uhrzeit; ein Tag, den
                        ein Monat oder Jahr nicht hat (der 31., 29. Februar),
                        ist der letzte Tag des Monats
  --remind LIST         ein Hinweis vor dem Zeitpunkt: „1d,1h,10m“ (Tage,
                        Stunden, Minuten vorher) oder „none“
  --count-up on|off     nach dem Zeitpunkt die Zeit seitdem zählen
  --sound on|off        zum Zeitpunkt einen Weckton spielen (sonst an)
                        (mit --set oder allein: sie speichern die Wahl
                        und beenden)
  --help                diesen Text zeigen und beenden
  --version             die Version zeigen und beenden

Dateien:
  $XDG_CONFIG_HOME/Tallimar.conf
      der Standard-Countdown: Ziel und Titel (Abschnitt [data], Schlüssel
      date und title); ~/.config/Tallimar.conf, wenn XDG_CONFIG_HOME nicht
      gesetzt, leer oder kein absoluter Pfad ist
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      ein benannter Countdown (&quot;/&quot;, &quot;%&quot;, &quot;~&quot;, &quot;\&quot; und ein führender &quot;.&quot;
      in NAME als %XX geschrieben)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      ein Countdown, der bei der Anmeldung startet

Umgebung:
  XDG_CONFIG_HOME
      der Ordner der Einstellungsdatei
  DISPLAY, WAYLAND_DISPLAY
      die Anzeige für das Fenster; X11 wird vorgezogen, wo beide gesetzt
      sind, denn nur dort kann das Fenster über den anderen bleiben
  QT_QPA_PLATFORM
      stattdessen zu nutzende Anzeigeplattform (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      der Sitzungsbus des Benachrichtigungsdienstes der Arbeitsumgebung
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      das Dezimaltrennzeichen des gespeicherten Datums und die Reihenfolge
      der Datumsfelder; die Sprache

Rückgabewert: 0 wenn erledigt; 1 ohne Anzeige oder wenn ein Ziel sich
nicht speichern lässt; 2 für ein Datum, das sich nicht lesen lässt, oder
Optionen, die nicht zusammenpassen.

Siehe tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(kein Ziel)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(nicht lesbar: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>&apos;%1&apos; ist kein Datum mit Uhrzeit, das das Programm lesen kann (schreiben Sie es als 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>&apos;%1&apos; hat einen eigenen Versatz: es geht mit keinem &apos;--zone&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; ist keine Zeitzone, die dieses System kennt (schreiben Sie sie als Asia/Tokyo, UTC+09:00 oder local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; ist der 30. Dezember 1899, der Tag, der für kein Ziel steht; er kann kein Ziel sein</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>Die Daten für '%s' ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>Ungültiger Datentyp für '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Der Schlüssel %s ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>Die Daten für '%s' ließen sich nicht speichern</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>Die Datei ist ein Verweis, den ein anderer Benutzer ändern könnte.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>Der Ordner hat sich beim Speichern geändert; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Die Datei ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>&apos;%s&apos; ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>&apos;%s&apos; ließ sich nicht entfernen</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>&apos;%s&apos; ließ sich nicht starten</translation>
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
        <translation>Countdown %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>Hilfe/Einstellungen</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>Nicht mehr im Vordergrund</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>zum</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Setzen</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>Der Countdown bis %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>Einstellungen (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>Das Fenster über den anderen halten (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>Das Fenster nicht mehr über den anderen halten (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Neuer Countdown</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>Diesen Countdown entfernen …</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>Den Countdown „%1“ entfernen? Sein Ziel und sein Titel gehen verloren.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>Zeitzone…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>Einen Tag vorher</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>Eine Stunde vorher</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>Zehn Minuten vorher</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>Nach dem Zeitpunkt</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>Unter null weiterzählen</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Hochzählen</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>Ton zum Zeitpunkt</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>Die Zeit seit dem Zeitpunkt</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>In %Ln Tag: %1</numerusform>
            <numerusform>In %Ln Tagen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>In %Ln Stunde: %1</numerusform>
            <numerusform>In %Ln Stunden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>In %Ln Minute: %1</numerusform>
            <numerusform>In %Ln Minuten: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>seit %1 Tag %2</numerusform>
            <numerusform>seit %1 Tagen %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar zählt bis zu dem einen Zeitpunkt, den Sie wählen:
die Tage, Stunden, Minuten und Sekunden, die bleiben,
in seinem Fenster und auf seiner Schaltfläche in der Taskleiste.
Stellen Sie unten Datum, Uhrzeit und Titel ein; sie bleiben
für Sie gespeichert, bis Sie sie ändern.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>Zeit (h/m/s):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>E-Mail:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>Geben Sie ein Datum ein, oder stellen Sie die Zeit auf 0:00:00, um das Ziel zu löschen.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>Dieses Datum ist unvollständig.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>Dieses Datum gibt es nicht.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>Einstellungen (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>Datum und Uhrzeit in %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>Einstellungen — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>Einstellungen — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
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
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>Eine Zeitzone suchen</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>Ortszeit</translation>
    </message>
</context>
</TS>
