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
        <translation>Uso: tallimar [--help | --version]

Cuenta hacia atrás los días, horas, minutos y segundos hasta el momento
que usted elija, en una ventana pequeña y en su entrada de la barra de
tareas. El botón &quot;?&quot; (o &quot;?&quot; y F1 en la ventana) fija la fecha, la hora
y un título; &quot;T&quot; mantiene la ventana sobre todas las demás, &quot;B&quot; la
devuelve entre ellas. El programa no admite otros argumentos: lo demás
en la línea de órdenes se pasa por alto.

  --help     mostrar este texto y salir
  --version  mostrar la versión y salir

Archivos:
  $XDG_CONFIG_HOME/Tallimar.conf
      el objetivo y el título (sección [data], claves date y title);
      ~/.config/Tallimar.conf si XDG_CONFIG_HOME no está definida, está
      vacía o no es una ruta absoluta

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

Véase tallimar(1).
</translation>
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
        <translation>Calendario</translation>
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
</TS>
