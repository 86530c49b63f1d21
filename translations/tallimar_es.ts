<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: no hay pantalla donde mostrar la ventana: ejecútelo en un escritorio, o asigne una a DISPLAY (X11) o WAYLAND_DISPLAY (Wayland); para una pantalla virtual, ejecútelo como 'xvfb-run tallimar'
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
        <translation>Uso: tallimar [--countdown NAME] [--configure]
     tallimar --new
     tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
     tallimar [--countdown NAME] [--repeat R] [--remind LIST]
              [--count-up on|off] [--sound on|off]
     tallimar --list [--json] | --help | --version

Cuenta atrás los días, horas, minutos y segundos hasta el momento que
elija, en una ventana pequeña y en su entrada de la barra de tareas. El
botón &quot;?&quot; (o &quot;?&quot; y F1 en la ventana) fija la fecha (escrita, o de un
calendario desplegable), la hora y un título; &quot;T&quot; mantiene la ventana por
encima de las demás, &quot;B&quot; la devuelve entre ellas. El menú de la ventana
(clic derecho, la tecla Menú o Mayús+F10) crea una cuenta atrás nueva,
inicia una al iniciar sesión y quita una. Todo lo demás en la línea de
órdenes se rechaza.

  -c, --countdown NAME  la cuenta atrás NAME, en un archivo propio;
                        sin ella, la cuenta atrás predeterminada
  --configure           abrir el diálogo Configurar al iniciar
  --new                 iniciar una cuenta atrás nueva con el siguiente
                        nombre libre y abrir su diálogo Configurar
  --list                mostrar el nombre, el objetivo y el título de cada una
                        (con --json: como JSON, para scripts)
  --set DATE            guardar el objetivo (&quot;2030-12-24 18:00&quot;, o la fecha
                        como la lee el diálogo y luego la hora) y salir;
                        una ventana de esa cuenta atrás lo muestra
  --title TEXT          con --set: guardar TEXT como título
  --zone ZONE           con --set: mantener el momento en la zona horaria ZONE
                        («Asia/Tokyo», «UTC+09:00») o en la hora local
                        («local»); también una DATE que termine en «+09:00» o «Z»
  --repeat R            el momento vuelve: never, yearly, monthly, weekly
                        o daily, a la misma hora; un día que falta en un
                        mes o un año (el 31, el 29 de febrero) es el último
                        día de ese mes
  --remind LIST         un aviso antes del momento: «1d,1h,10m» (días,
                        horas, minutos antes), o «none»
  --count-up on|off     tras el momento, contar el tiempo transcurrido
  --sound on|off        hacer sonar una alarma en el momento (activado por omisión)
                        (con --set, o solas: guardan la elección y
                        terminan)
  --help                mostrar este texto y salir
  --version             mostrar la versión y salir

Archivos:
  $XDG_CONFIG_HOME/Tallimar.conf
      el objetivo y el título de la cuenta atrás predeterminada (sección
      [data], claves date y title); ~/.config/Tallimar.conf si XDG_CONFIG_HOME
      no está definida, está vacía o no es una ruta absoluta
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      los de una cuenta atrás con nombre (&quot;/&quot;, &quot;%&quot;, &quot;~&quot;, &quot;\&quot; y un &quot;.&quot;
      inicial de NAME escritos como %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      una cuenta atrás que se inicia al iniciar sesión

Entorno:
  XDG_CONFIG_HOME
      la carpeta del archivo de ajustes
  DISPLAY, WAYLAND_DISPLAY
      la pantalla donde mostrar la ventana; se prefiere X11 si ambas están
      definidas, ya que solo allí la ventana puede quedar sobre las demás
  QT_QPA_PLATFORM
      la plataforma de pantalla que usar en su lugar (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      el bus de sesión del servidor de notificaciones del escritorio
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      el separador decimal de la fecha guardada y el orden de los campos de
      la fecha; el idioma

Estado de salida: 0 al terminar; 1 sin pantalla, o si no se puede guardar
un objetivo; 2 para una fecha que no se puede leer u opciones que no van
juntas.

Véase tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predeterminada)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(sin objetivo)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(no se puede leer: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>&apos;%1&apos; no es una fecha y hora que el programa pueda leer (escríbala como 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>&apos;%1&apos; tiene un desfase propio: no va con &apos;--zone&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; no es una zona horaria que este sistema conozca (escríbala como Asia/Tokyo, UTC+09:00 o local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; es el 30 de diciembre de 1899, el día que significa sin objetivo; no puede ser un objetivo</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' no es un número de coma flotante válido</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>No se pudieron leer los datos de '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>Tipo de datos no válido para '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>No se pudo crear la clave %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>No se pudieron guardar los datos de '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>El archivo es un enlace que otro usuario podría cambiar.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>La carpeta cambió mientras se guardaba; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>La carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>El archivo ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>No se pudo escribir &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>No se pudo quitar &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>No se pudo iniciar &apos;%s&apos;</translation>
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
        <translation>Cuenta atrás %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>día</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>mes</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>año</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>Ayuda/Ajustes</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>Dejar de estar siempre visible</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>para</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>fijar</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>La cuenta atrás hasta el %1 ha terminado.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>Configurar (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>Mantener la ventana sobre las demás (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>Dejar de mantener la ventana sobre las demás (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Nueva cuenta atrás</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>Quitar esta cuenta atrás…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>¿Quitar la cuenta atrás «%1»? Se perderán su objetivo y su título.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>Zona horaria…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>Un día antes</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>Una hora antes</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>Diez minutos antes</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>Después del momento</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>Seguir bajo cero</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Contar hacia arriba</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>Sonido en el momento</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>El tiempo desde el momento</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>En %Ln día: %1</numerusform>
            <numerusform>En %Ln días: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>En %Ln hora: %1</numerusform>
            <numerusform>En %Ln horas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>En %Ln minuto: %1</numerusform>
            <numerusform>En %Ln minutos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>hace %1 día %2</numerusform>
            <numerusform>hace %1 días %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar cuenta hacia atrás hasta el momento que usted elija:
los días, horas, minutos y segundos que faltan,
en su ventana y en su botón de la barra de tareas.
Fije abajo la fecha, la hora y un título; se guardan
para usted hasta que los cambie.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>Hora (h/m/s):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>Correo:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>Escriba una fecha, o ponga la hora en 0:00:00 para borrar el objetivo.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>Esta fecha está incompleta.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>Esta fecha no existe.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>Configurar (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>Fecha y hora en %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>Configurar — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>Configurar — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>MMMM, yyyy</source>
        <comment>the calendar's title, the month and the year, in Qt's date format</comment>
        <translation>MMMM 'de' yyyy</translation>
    </message>
</context>
<context>
    <name>TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>Buscar una zona horaria</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>Hora local</translation>
    </message>
</context>
</TS>
