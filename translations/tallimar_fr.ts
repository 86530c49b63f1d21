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
        <translation>Usage : tallimar [--countdown NAME] [--configure]
        tallimar --new
        tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
        tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                 [--count-up on|off] [--sound on|off]
        tallimar --list [--json] | --help | --version

Décompte les jours, heures, minutes et secondes jusqu’au moment que vous
choisissez, dans une petite fenêtre et sur son entrée de la barre des
tâches. Le bouton « ? » (ou « ? » et F1 dans la fenêtre) règle la date
(saisie, ou choisie dans un calendrier déroulant), l’heure et un titre ;
« T » garde la fenêtre au-dessus des autres, « B » la remet parmi elles.
Le menu de la fenêtre (clic droit, la touche Menu ou Maj+F10) crée un
nouveau compte à rebours, en lance un à l’ouverture de session et en
supprime un. Tout le reste de la ligne de commande est refusé.

  -c, --countdown NAME  le compte à rebours NAME, dans son propre fichier ;
                        sans elle, le compte à rebours par défaut
  --configure           ouvrir la fenêtre Configurer au démarrage
  --new                 lancer un nouveau compte à rebours sous le
                        prochain nom libre et ouvrir sa fenêtre Configurer
  --list                afficher le nom, l’échéance et le titre de chacun
                        (avec --json : en JSON, pour les scripts)
  --set DATE            enregistrer l’échéance (« 2030-12-24 18:00 », ou
                        la date telle que la lit la fenêtre, puis l’heure)
                        et quitter ; une fenêtre de ce compte l’affiche
  --title TEXT          avec --set : enregistrer TEXT comme titre
  --zone ZONE           avec --set : garder le moment dans le fuseau horaire ZONE
                        (« Asia/Tokyo », « UTC+09:00 ») ou en heure locale
                        (« local ») ; de même une DATE finissant par « +09:00 » ou « Z »
  --repeat R            le moment revient : never, yearly, monthly, weekly
                        ou daily, à la même heure ; un jour qui manque à un
                        mois ou à une année (le 31, le 29 février) devient
                        le dernier jour du mois
  --remind LIST         un avis avant le moment : « 1d,1h,10m » (jours,
                        heures, minutes avant), ou « none »
  --count-up on|off     après le moment, compter le temps écoulé depuis
  --sound on|off        faire sonner une alarme au moment venu (activé par défaut)
                        (avec --set, ou seules : elles enregistrent le
                        choix et quittent)
  --help                afficher ce texte et quitter
  --version             afficher la version et quitter

Fichiers :
  $XDG_CONFIG_HOME/Tallimar.conf
      l’échéance et le titre du compte à rebours par défaut (section [data],
      clés date et title) ; ~/.config/Tallimar.conf si XDG_CONFIG_HOME n’est
      pas défini, est vide ou n’est pas un chemin absolu
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      ceux d’un compte à rebours nommé (« / », « % », « ~ », « \ » et un « . »
      initial de NAME écrits %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      un compte à rebours lancé à l’ouverture de session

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

Code de retour : 0 une fois fait ; 1 sans affichage, ou si une échéance
ne peut être enregistrée ; 2 pour une date illisible ou des options qui ne
vont pas ensemble.

Voir tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(aucune échéance)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(illisible : %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>« %1 » n’est pas une date et une heure que le programme sait lire (écrivez-la 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>« %1 » a son propre décalage : il ne va avec aucun « --zone »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>« %1 » n’est pas un fuseau horaire connu de ce système (écrivez-le Asia/Tokyo, UTC+09:00 ou local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; est le 30 décembre 1899, le jour qui signifie aucune cible ; il ne peut pas être une cible</translation>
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
        <source>The folder changed while it was being saved; try again.</source>
        <translation>Le dossier a changé pendant l’enregistrement ; réessayez.</translation>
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
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>Impossible d’écrire « %s »</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>Impossible de supprimer « %s »</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>Impossible de lancer « %s »</translation>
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
        <translation>Compte à rebours %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>année</translation>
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
    <message>
        <source>New countdown</source>
        <translation>Nouveau compte à rebours</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>Supprimer ce compte à rebours…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>Supprimer le compte à rebours « %1 » ? Son échéance et son titre seront perdus.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>Fuseau horaire…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>Un jour avant</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>Une heure avant</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>Dix minutes avant</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>Après le moment</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>Continuer sous zéro</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Compter depuis</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>Son au moment venu</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>Le temps écoulé depuis le moment</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Dans %Ln jour : %1</numerusform>
            <numerusform>Dans %Ln jours : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Dans %Ln heure : %1</numerusform>
            <numerusform>Dans %Ln heures : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Dans %Ln minute : %1</numerusform>
            <numerusform>Dans %Ln minutes : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>depuis %1 jour %2</numerusform>
            <numerusform>depuis %1 jours %2</numerusform>
        </translation>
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
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>Réglages (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>Date et heure en %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>Réglages — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>Réglages — %1 (%2)</translation>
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
<context>
    <name>TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>Chercher un fuseau horaire</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>Heure locale</translation>
    </message>
</context>
</TS>
