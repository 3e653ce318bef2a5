# Sourced: vg_wine_prefix makes the Wine prefix WINEPREFIX on first use, with Liberation Mono and
# DejaVu Sans standing in for Courier New and Verdana, which Wine lacks. Safe to call from several
# processes at once.
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

vg_wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -e "$WINEPREFIX/.vg-ready" ]; then
            wineboot -i >/dev/null 2>&1
            local font
            for font in "Courier New=Liberation Mono" "Verdana=DejaVu Sans"; do
                wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /t REG_SZ \
                    /d "${font#*=}" /f >/dev/null 2>&1
            done
            wineserver -w
            touch "$WINEPREFIX/.vg-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
}
