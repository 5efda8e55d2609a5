#!/bin/sh
# «Найти в словаре Vorda»: the word Writer put on the clipboard is looked up
# in the dictionary, whose window comes forward with its article.
#
# A dictionary that runs answers at once. One the session bus started for a
# call would end with that call, and answers -1 until its dictionary is
# loaded; so a dictionary that does not run is started as the reader's own
# program (the `vorda` of PATH, else the one the bus would start), and asked
# again until it has loaded, for ten seconds at most.
set -u

ask() {
    gdbus call --session --dest org.quell.Vorda --object-path /VordaDictionary2 \
        --method org.quell.Vorda.IVordaDictionary2.WordSearch 1 2>/dev/null
}

# Asked without starting anything: a call to the dictionary's own name
# would have the bus start a second one.
running() {
    [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.quell.Vorda 2>/dev/null)" = "(true,)" ]
}

if running; then
    ask >/dev/null
    exit 0
fi

program=$(command -v vorda)
if [ -z "$program" ]; then
    service="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/org.quell.Vorda.service"
    program=$(sed -n 's/^Exec=\(.*\) -automation$/\1/p' "$service" 2>/dev/null)
fi
if [ -z "$program" ] || [ ! -x "$program" ]; then
    echo "vorda-lookup: Vorda is not installed" >&2
    exit 1
fi
setsid "$program" </dev/null >/dev/null 2>&1 &

tries=0
while [ $tries -lt 100 ]; do
    if running; then
        case "$(ask)" in
            ""|"(-1,)") ;;
            *) exit 0 ;;
        esac
    fi
    tries=$((tries + 1))
    sleep 0.1
done
exit 1
