<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as 'xvfb-run tallimar'
</source>
        <translation>tallimar: não há tela onde mostrar a janela: execute-o em um ambiente de trabalho, ou defina DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland); para uma tela virtual, execute-o como 'xvfb-run tallimar'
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

Conta os dias, horas, minutos e segundos até um momento que você
escolher, numa janela pequena e na sua entrada da barra de tarefas. O
botão &quot;?&quot; (ou &quot;?&quot; e F1 na janela) define a data (digitada, ou de um
calendário suspenso), a hora e um título; &quot;T&quot; mantém a janela acima de
todas as outras, &quot;B&quot; a devolve para o meio delas. O menu da janela
(clique direito, a tecla Menu ou Shift+F10) cria uma contagem nova, inicia
uma ao entrar na sessão e remove uma. Todo o resto da linha de comando é
recusado.

  -c, --countdown NAME  a contagem NAME, num arquivo próprio;
                        sem ela, a contagem padrão
  --configure           abrir a janela Configurar ao iniciar
  --new                 iniciar uma contagem nova com o próximo nome
                        livre e abrir a sua janela Configurar
  --list                mostrar o nome, o alvo e o título de cada contagem
                        (com --json: como JSON, para scripts)
  --set DATE            gravar o alvo (&quot;2030-12-24 18:00&quot;, ou a data
                        como a janela Configurar a lê, e então a hora)
                        e sair; uma janela dessa contagem o mostra
  --title TEXT          com --set: gravar TEXT como título
  --zone ZONE           com --set: manter o momento no fuso horário ZONE
                        (&quot;Asia/Tokyo&quot;, &quot;UTC+09:00&quot;) ou na hora local
                        (&quot;local&quot;); também uma DATE terminada em &quot;+09:00&quot; ou &quot;Z&quot;
  --repeat R            o momento volta: never, yearly, monthly, weekly ou
                        daily, no mesmo horário; um dia que falta a um mês
                        ou ano (o dia 31, 29 de fevereiro) é o último dia
                        desse mês
  --remind LIST         um aviso antes do momento: &quot;1d,1h,10m&quot; (dias,
                        horas, minutos antes), ou &quot;none&quot;
  --count-up on|off     depois do momento, contar o tempo desde então
  --sound on|off        tocar um alarme no momento (ligado por padrão)
                        (com --set, ou sozinhas: guardam a escolha e
                        encerram)
  --help                mostrar este texto e sair
  --version             mostrar a versão e sair

Arquivos:
  $XDG_CONFIG_HOME/Tallimar.conf
      o alvo e o título da contagem padrão (seção [data], chaves date e
      title); ~/.config/Tallimar.conf quando XDG_CONFIG_HOME não está
      definida, está vazia ou não é um caminho absoluto
  $XDG_CONFIG_HOME/Tallimar/NAME.conf
      os de uma contagem com nome (&quot;/&quot;, &quot;%&quot;, &quot;~&quot;, &quot;\&quot; e um &quot;.&quot; inicial
      de NAME escritos como %XX)
  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop
      uma contagem iniciada ao entrar na sessão

Ambiente:
  XDG_CONFIG_HOME
      a pasta do arquivo de configurações
  DISPLAY, WAYLAND_DISPLAY
      a tela onde mostrar a janela; X11 é preferido quando as duas estão
      definidas, pois só ali a janela pode ficar acima das outras
  QT_QPA_PLATFORM
      a plataforma de tela a usar no lugar (xcb, wayland)
  DBUS_SESSION_BUS_ADDRESS
      o barramento de sessão do servidor de notificações do ambiente
  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME
      o separador decimal da data guardada e a ordem dos campos da data;
      o idioma

Status de saída: 0 quando feito; 1 sem tela, ou quando um alvo não pode
ser gravado; 2 para uma data que não pode ser lida ou opções que não
combinam.

Veja tallimar(1).
</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(padrão)</translation>
    </message>
    <message>
        <source>(no target)</source>
        <translation>(sem alvo)</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(não pode ser lido: %1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date and time the program can read (write it as 2030-12-24 18:00)</source>
        <translation>&apos;%1&apos; não é uma data e hora que o programa consiga ler (escreva como 2030-12-24 18:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has an offset of its own: it goes with no &apos;--zone&apos;</source>
        <translation>&apos;%1&apos; tem um deslocamento próprio: não combina com &apos;--zone&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time zone this system knows (write it as Asia/Tokyo, UTC+09:00 or local)</source>
        <translation>&apos;%1&apos; não é um fuso horário que este sistema conheça (escreva como Asia/Tokyo, UTC+09:00 ou local)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is 30 December 1899, the day that stands for no target; it cannot be a target</source>
        <translation>&apos;%1&apos; é 30 de dezembro de 1899, o dia que significa sem alvo; não pode ser um alvo</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%s' is not a valid floating point value</source>
        <translation>'%s' não é um número de ponto flutuante válido</translation>
    </message>
    <message>
        <source>Failed to get data for '%s'</source>
        <translation>Não foi possível ler os dados de '%s'</translation>
    </message>
    <message>
        <source>Invalid data type for '%s'</source>
        <translation>Tipo de dados inválido para '%s'</translation>
    </message>
    <message>
        <source>Failed to create key %s</source>
        <translation>Não foi possível criar a chave %s</translation>
    </message>
    <message>
        <source>Failed to set data for '%s'</source>
        <translation>Não foi possível salvar os dados de '%s'</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop after a message</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The file is a link that another user could change.</source>
        <translation>O arquivo é um link que outro usuário poderia alterar.</translation>
    </message>
    <message>
        <source>The folder changed while it was being saved; try again.</source>
        <translation>A pasta mudou enquanto era salva; tente novamente.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>A pasta é somente leitura.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB.</source>
        <translation>O arquivo tem mais de 1 MiB.</translation>
    </message>
    <message>
        <source>Failed to write &apos;%s&apos;</source>
        <translation>Não foi possível gravar &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to remove &apos;%s&apos;</source>
        <translation>Não foi possível remover &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Failed to start &apos;%s&apos;</source>
        <translation>Não foi possível iniciar &apos;%s&apos;</translation>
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
        <translation>Contagem %1</translation>
    </message>
</context>
<context>
    <name>TDateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>day</source>
        <comment>a part of the date box's order</comment>
        <translation>dia</translation>
    </message>
    <message>
        <source>month</source>
        <comment>a part of the date box's order</comment>
        <translation>mês</translation>
    </message>
    <message>
        <source>year</source>
        <comment>a part of the date box's order</comment>
        <translation>ano</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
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
        <translation>Ajuda/Configurar</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Disable Always On Top</source>
        <translation>Deixar de ficar sempre visível</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>to</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>para</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>the prompt in the four boxes: Press ? to Set</comment>
        <translation>definir</translation>
    </message>
    <message numerus="yes">
        <source>%1 Days</source>
        <comment>the taskbar's count of days left</comment>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The countdown to %1 has ended.</source>
        <translation>A contagem regressiva até %1 terminou.</translation>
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
        <translation>Manter a janela acima das outras (T)</translation>
    </message>
    <message>
        <source>Stop keeping the window above the others (B)</source>
        <translation>Deixar de manter a janela acima das outras (B)</translation>
    </message>
    <message>
        <source>New countdown</source>
        <translation>Nova contagem regressiva</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Remove this countdown…</source>
        <translation>Remover esta contagem…</translation>
    </message>
    <message>
        <source>Remove the countdown “%1”? Its target and title are lost.</source>
        <translation>Remover a contagem “%1”? O alvo e o título dela serão perdidos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Time zone…</source>
        <translation>Fuso horário…</translation>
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
        <translation>Todo ano</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todo mês</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>A day before</source>
        <translation>Um dia antes</translation>
    </message>
    <message>
        <source>An hour before</source>
        <translation>Uma hora antes</translation>
    </message>
    <message>
        <source>Ten minutes before</source>
        <translation>Dez minutos antes</translation>
    </message>
    <message>
        <source>After the moment</source>
        <translation>Depois do momento</translation>
    </message>
    <message>
        <source>Count on below zero</source>
        <translation>Continuar abaixo de zero</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>Contar para cima</translation>
    </message>
    <message>
        <source>Sound at the moment</source>
        <translation>Som no momento</translation>
    </message>
    <message>
        <source>The time since the moment</source>
        <translation>O tempo desde o momento</translation>
    </message>
    <message numerus="yes">
        <source>In %Ln day(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Em %Ln dia: %1</numerusform>
            <numerusform>Em %Ln dias: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln hour(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Em %Ln hora: %1</numerusform>
            <numerusform>Em %Ln horas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %Ln minute(s): %1</source>
        <comment>a reminder&apos;s notice</comment>
        <translation>
            <numerusform>Em %Ln minuto: %1</numerusform>
            <numerusform>Em %Ln minutos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Days %2 since</source>
        <comment>the taskbar&apos;s count of the time since the moment</comment>
        <translation>
            <numerusform>há %1 dia %2</numerusform>
            <numerusform>há %1 dias %2</numerusform>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tallimar counts down to the one moment you choose:
the days, hours, minutes and seconds that are left,
in its window and on its taskbar button.
Set the date, the time and a title below; they are
kept for you until you change them.</source>
        <translation>O Tallimar faz a contagem regressiva até o momento que você escolher:
os dias, horas, minutos e segundos que faltam,
na sua janela e no seu botão da barra de tarefas.
Defina abaixo a data, a hora e um título; eles ficam
guardados para você até que você os altere.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Time (h/m/s):</source>
        <translation>Hora (h/m/s):</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>E-Mail:  %1</source>
        <translation>E-mail:  %1</translation>
    </message>
    <message>
        <source>Enter a date, or set the time to 0:00:00 to clear the target.</source>
        <translation>Digite uma data, ou ajuste a hora para 0:00:00 para apagar o alvo.</translation>
    </message>
    <message>
        <source>This date is not complete.</source>
        <translation>Esta data está incompleta.</translation>
    </message>
    <message>
        <source>This date does not exist.</source>
        <translation>Esta data não existe.</translation>
    </message>
    <message>
        <source>Configure (%1)</source>
        <comment>the zone the date and time are in</comment>
        <translation>Configurar (%1)</translation>
    </message>
    <message>
        <source>Date and time in %1</source>
        <translation>Data e hora em %1</translation>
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
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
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
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>Find a time zone</source>
        <translation>Procurar um fuso horário</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Fusos horários</translation>
    </message>
    <message>
        <source>Local time</source>
        <comment>a countdown that follows the machine&apos;s own time zone</comment>
        <translation>Hora local</translation>
    </message>
</context>
</TS>
