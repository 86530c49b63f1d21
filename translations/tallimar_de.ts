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
        <translation>Aufruf: tallimar [--help | --version]

Zählt die Tage, Stunden, Minuten und Sekunden bis zu einem Zeitpunkt,
den Sie wählen, in einem kleinen Fenster und auf seinem Eintrag in der
Taskleiste. Die Schaltfläche &quot;?&quot; (oder &quot;?&quot; und F1 im Fenster) stellt
Datum, Uhrzeit und Titel ein; &quot;T&quot; hält das Fenster über allen anderen,
&quot;B&quot; stellt es wieder zwischen sie. Das Programm nimmt keine weiteren
Argumente: alles andere auf der Befehlszeile wird übergangen.

  --help     diesen Text zeigen und beenden
  --version  die Version zeigen und beenden

Dateien:
  $XDG_CONFIG_HOME/Tallimar.conf
      das Ziel und der Titel (Abschnitt [data], Schlüssel date und title);
      ~/.config/Tallimar.conf, wenn XDG_CONFIG_HOME nicht gesetzt, leer
      oder kein absoluter Pfad ist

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

Siehe tallimar(1).
</translation>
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
        <translation>Kalender</translation>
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
</TS>
