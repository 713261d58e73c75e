# The LAYER and MACRO tabs have one body colour, in the light and in the dark theme (the MACRO tab
# showed the tab frame's lighter colour).
# The colour of the shown tab's body near its top-left corner, beside the chips.
tab_body_colour()
{
    local image sx sy
    read -r sx sy _ <<<"$(widget_rows '^QStackedWidget$' | awk -F'\t' '$2 == "qt_tabwidget_stackedwidget" { print $4, $5; exit }')"
    image=$(shot "$1")
    convert "$image" -format "%[hex:p{$((sx + 4)),$((sy + 20))}]" info:
}
for theme in light dark; do
    if [ "$theme" = dark ]; then
        click_widget '.' '^Application Settings$'
        wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
        theme_choose 3
        click_widget '^QToolButton$' '^Keymap$'
        wait_widget 'LayerKeyCell' '' 10 >/dev/null
    fi
    move 5 5
    sleep 0.3
    layer_body=$(tab_body_colour "73-layer-$theme")
    click_widget 'Tab' '^MACRO$'
    move 5 5
    sleep 0.3
    macro_body=$(tab_body_colour "73-macro-$theme")
    click_widget 'Tab' '^LAYER$'
    [ "$layer_body" = "$macro_body" ] || fail "$theme: the LAYER body is #$layer_body, the MACRO body #$macro_body"
done
click_widget '.' '^Application Settings$'
wait_widget 'PageHeader' '^APPLICATION SETTINGS$' >/dev/null
theme_choose 1
click_widget '^QToolButton$' '^Keymap$'
wait_widget 'LayerKeyCell' '' 10 >/dev/null
