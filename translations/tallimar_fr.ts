<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar : aucun affichage où montrer la fenêtre : lancez-le sur un bureau, ou donnez à DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) un affichage ; pour un affichage virtuel, lancez-le avec 'xvfb-run tallimar'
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
        <translation>Usage : tallimar [--help | --version]

Compte à rebours les jours, heures, minutes et secondes jusqu’au moment
que vous choisissez, dans une petite fenêtre et sur son bouton de la
barre des tâches. Le bouton « ? » (ou « ? » et F1 sur la fenêtre) règle
la date, l’heure et un titre ; « T » garde la fenêtre au-dessus de
toutes les autres, « B » la remet parmi elles. Le programme ne prend pas
d’autre argument : tout le reste de la ligne de commande est ignoré.

  --help     afficher ce texte et quitter
  --version  afficher la version et quitter

Fichiers :
  $XDG_CONFIG_HOME/Tallimar.conf
      l’échéance et le titre (section [data], clés date et title) ;
      ~/.config/Tallimar.conf si XDG_CONFIG_HOME n’est pas défini, est vide
      ou n’est pas un chemin absolu

Environnement :
  XDG_CONFIG_HOME
      le dossier du fichier de réglages
  DISPLAY, WAYLAND_DISPLAY
      l’affichage où montrer la fenêtre ; X11 est préféré si les deux sont
      définis, car seulement là la fenêtre peut rester au-dessus des autres
  QT_QPA_PLATFORM
      la plateforme d’affichage à utiliser à la place (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      le bus de session du serveur de notifications du bureau
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      le séparateur décimal de la date enregistrée et l’ordre des champs de
      la date ; la langue

Voir tallimar(1).
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' n’est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>Impossible de lire les données de '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>Type de données non valide pour '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Impossible de créer la clé %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>Impossible d’enregistrer les données de '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>Le fichier est un lien qu’un autre utilisateur pourrait modifier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Le fichier dépasse 1 Mio.</translation>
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
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>Aide/Réglages</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>Ne plus rester au premier plan</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Appuyez sur</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>pour</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>régler</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>Le compte à rebours jusqu’au %1 est terminé.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>Réglages (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>Garder la fenêtre au-dessus des autres (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>Ne plus garder la fenêtre au-dessus des autres (B)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar compte à rebours jusqu’au moment que vous choisissez :
les jours, heures, minutes et secondes qui restent,
dans sa fenêtre et sur son bouton de la barre des tâches.
Réglez ci-dessous la date, l’heure et un titre ; ils sont
conservés pour vous jusqu’à ce que vous les changiez.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>Heure (h/m/s) :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>Courriel :  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>Saisissez une date, ou réglez l’heure sur 0:00:00 pour effacer l’échéance.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>Cette date est incomplète.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>Cette date n’existe pas.</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>MMMM, yyyy</source>
        <comment>the calendar's title, the month and the year, in Qt's date format</comment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
</TS>
