#!/bin/sh
# Makes every picture of this folder again, headless, each in a fresh data folder.
#   docs/screenshots/make.sh [TARNWICK] [CONTENT]
# TARNWICK defaults to the tarnwick on the PATH, CONTENT to the repository's content/.
# The late-game pictures continue a saved game in slot 1 from the main menu: the save files are
# written from the JSON in saves/ (a new Lake game on the survivor level with a few counters
# changed, see README.md).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tarnwick=${1:-tarnwick}
content=${2:-$here/../../content}
saves=$here/saves
export SDL_VIDEODRIVER=dummy

shot() {
    name=$1
    data=$2
    shift 2
    "$tarnwick" --content "$content" --data-dir "$data" --quiet --seed 1 \
        --screenshot "$here/$name.png" "$@"
    rm -rf "$data"
}

# A saved game in slot 1: its state, its next paths and the given counters.
saved() {
    data=$(mktemp -d)
    "$tarnwick" save write gamestate "$saves/$1" "$data/p1_gamestate.dat"
    "$tarnwick" save write multipleremaining "$saves/$2" "$data/p1_multipleremaining.dat"
    "$tarnwick" save write nextlocation "$saves/nextlocation.json" "$data/p1_nextlocation.dat"
    echo "$data"
}

# The opening cut scene offers its button after 20 s.
newgame="--new-game 1001 --difficulty 20 --click Overlays/CutScene/Panel/Continue@20"
walk="--click Screens/Location/Actions/Travel@23 --click Screens/Travel/PathA@25"
continue="--click Screens/Home/Slots/Slot1@1 --click Screens/Home/Continue@2"
walkon="--click Screens/Location/Actions/Travel@10 --click Screens/Travel/PathA@12"
close=Overlays/ActionScreen/Action/Panel/Result/Close

shot mainmenu "$(mktemp -d)" --after 3
shot scenario "$(mktemp -d)" --after 4 --click Screens/Home/Slots/Slot1@1 \
    --click Screens/Home/NewGame@2
# shellcheck disable=SC2086
{
    shot location-day "$(mktemp -d)" --after 23 $newgame
    shot travel "$(mktemp -d)" --after 25 $newgame --click Screens/Location/Actions/Travel@23
    shot inventory "$(mktemp -d)" --after 25 $newgame \
        --click Screens/Location/Actions/Inventory@23
    shot action-result "$(mktemp -d)" --after 35 $newgame $walk
    shot location-night "$(mktemp -d)" --after 56 $newgame $walk --click "$close@35" \
        --click Screens/Location/Actions/Travel@37 --click Screens/Travel/PathA@39 \
        --click "$close@53"
    shot passing-out "$(saved gamestate.json counters-parched.json)" --after 20 $continue $walkon
    shot death-thirst "$(saved gamestate.json counters-parched-passed-out-twice.json)" \
        --after 30 $continue $walkon
    shot victory "$(saved gamestate-near-safety.json counters-near-safety.json)" --after 45 \
        $continue $walkon --click "$close@24" --click Screens/Location/Actions/Travel@26 \
        --click Screens/Travel/PathA@28
    # The same victory with the save file's temporary name taken by a folder: no save succeeds.
    blocked=$(saved gamestate-near-safety.json counters-near-safety.json)
    mkdir "$blocked/.p1_gamestate.dat.writing"
    shot save-failed "$blocked" --after 45 $continue $walkon --click "$close@24" \
        --click Screens/Location/Actions/Travel@26 --click Screens/Travel/PathA@28
}

# Content that cannot be loaded: a copy of the content with one setting of the wrong kind, in the
# main menu and in the game scene.
broken=$(mktemp -d)
cp -r "$content" "$broken/content"
sed -i 's/"isMainmenu": true/"isMainmenu": 7/' "$broken/content/scenes/mainmenu.jsonc"
"$tarnwick" --content "$broken/content" --data-dir "$broken/data" --quiet --seed 1 \
    --screenshot "$here/content-error.png" --after 2
rm -rf "$broken"
broken=$(mktemp -d)
cp -r "$content" "$broken/content"
sed -i 's|"daylightRemaining": "Gear/Stats/Daylight"|"daylightRemaining": "Gear/Stats/Nowhere"|' \
    "$broken/content/scenes/survival.jsonc"
"$tarnwick" --content "$broken/content" --data-dir "$broken/data" --quiet --seed 1 \
    --screenshot "$here/content-error-game.png" --after 8 --click Screens/Home/Slots/Slot1@1 \
    --click Screens/Home/NewGame@2 --click Screens/Scenario/Lake@3 \
    --click Screens/Difficulty/SURVIVOR@4 --click Screens/Gear/Start@5
rm -rf "$broken"
