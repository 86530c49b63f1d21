#!/usr/bin/env bash
# In the person's language and calendar: in fa_IR the dialog is Persian and right to left, and
# 1409/10/03 typed in Persian digits stores 24 December 2030; in th_TH 24/12/2573 (Buddhist era)
# stores the same day; in de_DE the windows speak German, the error box too (its text copied with
# Ctrl+C, as a person would).
. "$(dirname "$0")/lib.sh"
FILE=$XDG_CONFIG_HOME/Tallimar.conf

# Opens the dialog with F1 on the main window, finds it by its role and checks its title, read as
# UTF-8 (a pattern of xdotool's does not match beyond ASCII).
open_dialog() {
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers F1
    local dlg
    dlg=$(dialog_matching "$main")
    [ "$(title_of "$dlg")" = "$1" ] || fail "the dialog is titled '$(title_of "$dlg")', not '$1'"
    eventually focused "$dlg" || fail "the dialog did not take the focus"
}

# Types a date over the one the dialog shows (Tab into the date box selects it) and applies it with
# Enter on "OK", all from the keyboard.
type_date() {
    xdotool key Tab
    if LC_ALL=C.UTF-8 grep -q -P '[^\x00-\x7f]' <<<"$1"; then
        LC_ALL=C.UTF-8 xdotool type --delay 300 "$1"
    else
        xdotool type --delay 20 "$1"
    fi
    xdotool key shift+Tab Return
}

stored() { grep -qx "date=$1" "$FILE"; }

map_keys "۱۴۰۹/۱۰/۰۳"
for case in "fa_IR|تنظیمات|۱۴۰۹/۱۰/۰۳" "th_TH|Configure|24/12/2573"; do
    IFS='|' read -r locale title typed <<<"$case"
    store "[data]
date=47850.5
title=Trip
"
    LC_ALL=$locale.UTF-8 start_app
    main=$(window_matching 'Trip$')
    open_dialog "$title"
    type_date "$typed"
    eventually stored 47841.5 || fail "$locale: $typed stored $(cat "$FILE")"
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
    echo "ok: $locale $typed stores 24 December 2030"
done

# Dates as each desktop's own "date" writes them, pasted: the Persian short date in Gregorian
# years (stored 14 March 2052), the Thai long form with its Gregorian year (stored 1487), the
# genitive month names of Russian and Polish (refused), a Mongolian month's name of three words
# (another month stored) and the Faroese short date's two separators (refused).
for case in "fa_IR|۳۰/۱۲/۲۴" "th_TH|24 ธันวาคม 2030" "ru_RU|24 декабря 2030" "pl_PL|24 grudnia 2030" \
            "de_DE|24 Dezember 2030" "ja_JP|2030年12月24日" "mn_MN|24 Арван хоёрдугаар сар 2030" \
            "fo_FO|24/12-2030"; do
    IFS='|' read -r locale pasted <<<"$case"
    store "[data]
date=47850.5
title=Trip
"
    LC_ALL=$locale.UTF-8 start_app
    main=$(window_matching 'Trip$')
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers F1
    dlg=$(dialog_matching "$main")
    eventually focused "$dlg" || fail "$locale: the dialog did not take the focus"
    printf '%s' "$pasted" | xclip -selection clipboard 2>/dev/null
    xdotool key Tab ctrl+v shift+Tab Return
    # Written with the locale's decimal separator (a comma quoted, as QSettings writes it).
    eventually stored '"\?47841[.,]5"\?' || fail "$locale: '$pasted' pasted stored $(cat "$FILE")"
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
    echo "ok: $locale '$pasted' pasted stores 24 December 2030"
done

# German: the count and the dialog in German, and the error box's message.
store "[data]
date=x
title=Reise
"
LC_ALL=de_DE.UTF-8 start_app
box=$(window_matching '^Tallimar$')
eventually focused "$box" || xdotool windowactivate --sync "$box" 2>/dev/null
printf '' | xclip -selection clipboard 2>/dev/null
xdotool key --clearmodifiers ctrl+c
said() { xclip -o -selection clipboard 2>/dev/null | grep -qF "'x' ist keine gültige Gleitkommazahl."; }
eventually said || fail "the error box said: $(xclip -o -selection clipboard 2>/dev/null)"
xdotool key Return
main=$(window_matching 'Reise$')
printf '[data]\ndate=47850.5\ntitle=Reise\n' > "$FILE"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
LC_ALL=de_DE.UTF-8 start_app
main=$(window_matching 'Reise$')
german() { [[ "$(title_of "$main")" =~ ^-?[0-9]+\ Tage?\ [-0-9:]+\ —\ Reise$ ]]; }
eventually german || fail "the taskbar shows '$(title_of "$main")'"
open_dialog Einstellungen
echo "PASS: Persian and Buddhist dates typed and stored, desktop dates pasted, German windows and error box"
