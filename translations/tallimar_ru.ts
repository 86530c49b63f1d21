<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: нет дисплея, на котором можно показать окно: запустите программу на рабочем столе или задайте DISPLAY (X11) или WAYLAND_DISPLAY (Wayland); для виртуального дисплея запустите её как 'xvfb-run tallimar'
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
        <translation>Использование: tallimar [--countdown NAME] [--configure]
               tallimar --new
               tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]
               tallimar [--countdown NAME] [--repeat R] [--remind LIST]
                        [--count-up on|off] [--sound on|off]
               tallimar --list [--json] | --help | --version

Отсчитывает дни, часы, минуты и секунды до выбранного вами момента в
маленьком окне и на его кнопке в панели задач. Кнопка «?» (или «?» и F1 в
окне) задаёт дату (вводом или из выпадающего календаря), время и название;
«T» держит окно поверх остальных, «B» возвращает его к ним. Меню окна
(щелчок правой кнопкой, клавиша Menu или Shift+F10) создаёт новый
отсчёт, запускает его при входе в систему и удаляет его. Всё остальное в
командной строке отвергается.

  -c, --countdown NAME  отсчёт NAME в собственном файле;
                        без неё — отсчёт по умолчанию
  --configure           открыть окно настройки при запуске
  --new                 запустить новый отсчёт под следующим свободным
                        именем и открыть окно его настройки
  --list                вывести имя, цель и название каждого отсчёта
                        (с --json: в виде JSON, для скриптов)
  --set DATE            сохранить цель («2030-12-24 18:00» или дату так,
                        как её читает окно настройки, затем время)
                        и выйти; окно этого отсчёта сразу её покажет
  --title TEXT          вместе с --set: сохранить TEXT как название
  --zone ZONE           вместе с --set: хранить момент в часовом поясе ZONE
                        («Asia/Tokyo», «UTC+09:00») или в местном времени
                        («local»); так же и DATE, оканчивающаяся на «+09:00» или «Z»
  --repeat R            момент повторяется: never, yearly, monthly, weekly
                        или daily, в то же время суток; дня, которого нет
                        в месяце или году (31-е, 29 февраля), заменяет
                        последний день месяца
  --remind LIST         напоминание до момента: «1d,1h,10m» (дни, часы,
                        минуты до него) или «none»
  --count-up on|off     после момента считать прошедшее время
  --sound on|off        подать звуковой сигнал в момент (по умолчанию включено)
                        (с --set или отдельно: сохраняют выбор и
                        завершаются)
  --help                показать этот текст и выйти
  --version             показать версию и выйти

Файлы:
  $XDG_CONFIG_HOME/Tallimar.conf
      цель и название отсчёта по умолчанию (раздел [data], ключи date и
      title); ~/.config/Tallimar.conf, если XDG_CONFIG_HOME не задана, пуста
      или не является абсолютным путём
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      то же для именованного отсчёта («/», «%», «~», «\» и «.» в начале
      NAME записываются как %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      отсчёт, запускаемый при входе в систему

Окружение:
  XDG_CONFIG_HOME
      папка файла настроек
  DISPLAY, WAYLAND_DISPLAY
      дисплей, на котором показывать окно; если заданы оба, выбирается X11,
      ведь только там окно может оставаться поверх других
  QT_QPA_PLATFORM
      платформа отображения, которую использовать вместо этого (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      сеансовая шина сервера уведомлений рабочего стола
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      десятичный разделитель сохранённой даты и порядок полей даты; язык

Код возврата: 0 при успехе; 1 без дисплея или если цель не удалось
сохранить; 2 для даты, которую не удалось прочитать, или несовместимых
параметров.

См. tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(по умолчанию)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(без цели)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(не читается: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>«%1» — не дата и время, которые программа может прочитать (напишите как 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>У «%1» есть своё смещение: это не сочетается с «--zone»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>«%1» — не часовой пояс, известный этой системе (напишите его как Asia/Tokyo, UTC+09:00 или local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; — это 30 декабря 1899 года, день, означающий отсутствие цели; он не может быть целью</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>Не удалось прочитать данные '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>Недопустимый тип данных для '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Не удалось создать ключ %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>Не удалось сохранить данные '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>Файл — это ссылка, которую может изменить другой пользователь.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>Папка изменилась во время сохранения; попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Папка доступна только для чтения.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>Файл больше 1 МиБ.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>Не удалось записать «%s»</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>Не удалось удалить «%s»</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>Не удалось запустить «%s»</translation>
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
        <translation>Отсчёт %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>день</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>месяц</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>год</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Сек</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Help/Setup</source>
        <translation>Справка/Настройка</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>Не поверх всех окон</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Нажмите</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>для</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>выбора</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 день</numerusform>
            <numerusform>%1 дня</numerusform>
            <numerusform>%1 дней</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>Обратный отсчёт до %1 завершён.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>the notification's button that brings the window back</comment>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Configure (F1)</source>
        <translation>Настройка (F1)</translation>
    </message>
    <message>
        <source>Keep the window above the others (T)</source>
        <translation>Держать окно поверх остальных (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>Больше не держать окно поверх остальных (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Новый отсчёт</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>Удалить этот отсчёт…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>Удалить отсчёт «%1»? Его цель и название будут потеряны.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>Часовой пояс…</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Каждый год</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Каждый месяц</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>За день</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>За час</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>За десять минут</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>После наступления</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>Считать дальше ниже нуля</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Считать прошедшее время</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>Звук в момент события</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>Время, прошедшее с момента</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Через %Ln день: %1</numerusform>
            <numerusform>Через %Ln дня: %1</numerusform>
            <numerusform>Через %Ln дней: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Через %Ln час: %1</numerusform>
            <numerusform>Через %Ln часа: %1</numerusform>
            <numerusform>Через %Ln часов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Через %Ln минуту: %1</numerusform>
            <numerusform>Через %Ln минуты: %1</numerusform>
            <numerusform>Через %Ln минут: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>прошёл %1 день %2</numerusform>
            <numerusform>прошло %1 дня %2</numerusform>
            <numerusform>прошло %1 дней %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Configure</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>Tallimar ведёт обратный отсчёт до выбранного вами момента:
дни, часы, минуты и секунды, которые остались,
в своём окне и на своей кнопке на панели задач.
Задайте ниже дату, время и название; они сохранятся
для вас, пока вы их не измените.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>Время (ч/м/с):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>Почта:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>Введите дату или установите время 0:00:00, чтобы сбросить цель.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>Дата введена не полностью.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>Такой даты не существует.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>Настройка (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>Дата и время в поясе %1</translation>
    </message>
    <message>
        <source>Configure — %1</source>
        <comment>a named countdown&apos;s Configure dialog</comment>
        <translation>Настройка — %1</translation>
    </message>
    <message>
        <source>Configure — %1 (%2)</source>
        <comment>a named countdown, and the zone of its date and time</comment>
        <translation>Настройка — %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPopupCalendar</name>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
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
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>Найти часовой пояс</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Часовые пояса</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>Местное время</translation>
    </message>
</context>
</TS>
