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
    seeded 1 "$@"
}

# The same with another seed: hunts draw their animal, and some pictures need a given one.
seeded() {
    seed=$1
    name=$2
    data=$3
    shift 3
    # A player who accepted the disclaimer at the first start (it has a picture of its own), on
    # preferences no version wipes.
    [ -f "$data/prefs.json" ] ||
        printf '{ "RESETED_SCORES_IN_VERSION": 2147483647, "approved_disclaimer": 1 }\n' \
            >"$data/prefs.json"
    "$tarnwick" --content "$content" --data-dir "$data" --quiet --seed "$seed" \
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

# The same with the game's timeline beside it, written from its JSON in saves/.
chronicled() {
    data=$(saved "$1" "$2")
    "$tarnwick" save write timeline "$saves/$3" "$data/p1_timeline.dat"
    echo "$data"
}

# The opening cut scene offers its button after 20 s.
newgame="--new-game 1001 --difficulty 20 --click Overlays/CutScene/Panel/Continue@20"
walk="--click Screens/Location/Actions/Travel@23 --click Screens/Travel/PathA@25"
continue="--click Screens/Home/Slots/Slot1@1 --click Screens/Home/Continue@2"
walkon="--click Screens/Location/Actions/Travel@10 --click Screens/Travel/PathA@12"
close=Overlays/ActionScreen/Action/Panel/Result/Close
# A hunt at the first place: with seed 1 the look finds a rabbit's tracks; with seed 10 on the
# river the tracks lead to a deer that died today.
hunt="--click Screens/Location/Actions/Hunt@22"
follow="--click Screens/Hunt/Tracks/Follow@27"
river="--new-game 1002 --difficulty 10 --click Overlays/CutScene/Panel/Continue@20"
# The camp, on the easiest level (which gives the fire starter and an empty bottle).
easy="--new-game 1001 --difficulty 10 --click Overlays/CutScene/Panel/Continue@20"
gather="--click Screens/Location/Actions/Wood@23 --click $close@28"
craft="--click Screens/Location/Actions/Wood@23 --click $close@28
    --click Screens/Location/Actions/Craft@30 --click Screens/Crafting/Next@31
    --click Screens/Crafting/Next@32 --click Screens/Crafting/Next@33
    --click Screens/Crafting/Next@34"

shot mainmenu "$(mktemp -d)" --after 3
# The first visit to the gear picker, the primary choice moved on twice.
shot gear "$(mktemp -d)" --after 8 --click Screens/Home/Slots/Slot1@1 \
    --click Screens/Home/NewGame@2 --click Screens/Scenario/Lake@3 \
    --click Screens/Difficulty/SURVIVOR@4 --click Screens/Gear/Primary/Next@6 \
    --click Screens/Gear/Primary/Next@7
shot settings "$(mktemp -d)" --after 3 --click Screens/Home/Settings@2
shot settings-more "$(mktemp -d)" --after 4 --click Screens/Home/Settings@2 \
    --click Screens/Settings/More@3
# A slot with six achievements earned: the rating on the home screen, and the list.
earned() {
    data=$(mktemp -d)
    "$tarnwick" save write achievements "$saves/achievements.json" "$data/p1_achievements.dat"
    echo "$data"
}
shot survival-rating "$(earned)" --after 3 --click Screens/Home/Slots/Slot1@1
shot achievements "$(earned)" --after 4 --click Screens/Home/Slots/Slot1@1 \
    --click Screens/Home/Achievements@2
# The very first start: preferences without the disclaimer's approval.
first=$(mktemp -d)
echo '{}' >"$first/prefs.json"
shot disclaimer "$first" --after 2
shot scenario "$(mktemp -d)" --after 4 --click Screens/Home/Slots/Slot1@1 \
    --click Screens/Home/NewGame@2
# Keyboard play on the first location: the focus ring moved by Tab and an arrow, and the number
# keys' hints while Alt is held.
# shellcheck disable=SC2086
{
    shot keyboard-focus "$(mktemp -d)" --after 23 $newgame --click Tab@22 --click Tab@22.2 \
        --click Down@22.4
    shot number-hints "$(mktemp -d)" --after 23 $newgame --click Alt@22
}
# shellcheck disable=SC2086
{
    shot location-day "$(mktemp -d)" --after 23 $newgame
    shot intro-skip "$(mktemp -d)" --after 5 --new-game 1001 --difficulty 20
    shot quit-dialog "$(mktemp -d)" --after 5 --new-game 1001 --difficulty 20 \
        --click Overlays/CutScene/Panel/Skip@3 --click Escape@4
    shot travel "$(mktemp -d)" --after 25 $newgame --click Screens/Location/Actions/Travel@23
    shot inventory "$(mktemp -d)" --after 25 $newgame \
        --click Screens/Location/Actions/Inventory@23
    shot action-result "$(mktemp -d)" --after 35 $newgame $walk
    shot location-night "$(mktemp -d)" --after 56 $newgame $walk --click "$close@35" \
        --click Screens/Location/Actions/Travel@37 --click Screens/Travel/PathA@39 \
        --click "$close@53"
    # A game running in slot 1 and slot 2 picked: each card its own state, the line slot 2's.
    shot slots "$(saved gamestate.json counters-near-safety.json)" --after 3 \
        --click Screens/Home/Slots/Slot2@1
    shot replace-game "$(saved gamestate.json counters-near-safety.json)" --after 4 \
        --click Screens/Home/Slots/Slot1@1 --click Screens/Home/NewGame@2
    # A saved game at a place the Lake does not have: it cannot be set up again.
    shot error "$(saved gamestate-lost-location.json counters-near-safety.json)" --after 8 \
        $continue
    shot daylight "$(saved gamestate-near-safety.json counters-long-day.json)" --after 6 \
        $continue
    shot inventory-notice "$(mktemp -d)" --after 27 $newgame \
        --click Screens/Location/Actions/Inventory@23 \
        --click "Screens/Inventory/List/Visible/Entry 2@25" \
        --click Overlays/SelectedItem/Screen/Panel/Eat@26
    shot throw-away "$(mktemp -d)" --after 27 $newgame \
        --click Screens/Location/Actions/Inventory@23 \
        --click "Screens/Inventory/List/Visible/Entry 2@25" \
        --click Overlays/SelectedItem/Screen/Panel/ThrowAway@26
    # Walking on an empty stomach bruises: the result marks the word of the hurt stat.
    shot highlight "$(saved gamestate.json counters-exhausted.json)" --after 17 $continue $walkon
    shot hunt-tracks "$(mktemp -d)" --after 26 $newgame $hunt
    shot hunt-encounter "$(mktemp -d)" --after 38 $newgame $hunt $follow
    seeded 10 hunt-harvest "$(mktemp -d)" --after 35 $river $hunt $follow \
        --click Screens/Hunt/Close/Harvest@31
    # A rod with two baits at the cabin shore, where a big fish swims: with seed 2 it bites.
    seeded 2 fishing-catch "$(saved gamestate.json counters-fishing.json)" --after 14 \
        $continue --click Screens/Location/Actions/Fishing@6 --click Screens/Fishing/Rod@8
    # Two snares at the cabin shore, one holding a rabbit: on the place's picture and on the
    # traps screen.
    shot trap-catch "$(saved gamestate.json counters-traps.json)" --after 6 $continue
    shot traps-screen "$(saved gamestate.json counters-traps.json)" --after 8 $continue \
        --click Screens/Location/Actions/Traps@6
    # A burning fire with raw meat and two fish at hand, and a piece of meat cooked over it.
    shot cooking "$(saved gamestate.json counters-cooking.json)" --after 8 $continue \
        --click Screens/Location/Actions/Fire@6
    shot cooking-result "$(saved gamestate.json counters-cooking.json)" --after 14 $continue \
        --click Screens/Location/Actions/Fire@6 --click Screens/Fire/Cooking/Row/Buttons/Meat@8
    shot inventory-every-item "$(saved gamestate.json counters-every-item.json)" --after 8 \
        $continue --click Screens/Location/Actions/Inventory@6
    shot passing-out "$(saved gamestate.json counters-parched.json)" --after 20 $continue $walkon
    shot death-thirst "$(saved gamestate.json counters-parched-passed-out-twice.json)" \
        --after 30 $continue $walkon
    shot victory "$(saved gamestate-near-safety.json counters-near-safety.json)" --after 45 \
        $continue $walkon --click "$close@24" --click Screens/Location/Actions/Travel@26 \
        --click Screens/Travel/PathA@28
    # Reaching safety earns two achievements; the box shows the later one for four seconds.
    shot achievement-popup "$(saved gamestate-near-safety.json counters-near-safety.json)" \
        --after 31 $continue $walkon --click "$close@24" \
        --click Screens/Location/Actions/Travel@26 --click Screens/Travel/PathA@28
    # The same victory with the save file's temporary name taken by a folder: no save succeeds.
    blocked=$(saved gamestate-near-safety.json counters-near-safety.json)
    mkdir -p "$blocked/saving/.p1_gamestate.dat.writing"
    shot save-failed "$blocked" --after 45 $continue $walkon --click "$close@24" \
        --click Screens/Location/Actions/Travel@26 --click Screens/Travel/PathA@28
    # Two and a half days played and the last of them without water: the death screen's chart
    # and recap; the same game's chart from the quit screen; a game won on the fourth day.
    shot death-chart "$(chronicled gamestate.json counters-chart-parched.json \
        timeline-parched.json)" --after 30 $continue $walkon
    shot quit-chart "$(chronicled gamestate.json counters-chart-parched.json \
        timeline-parched.json)" --after 6 $continue --click Escape@4 \
        --click Overlays/Quit/Ask/Chart@5
    shot victory-chart "$(chronicled gamestate-near-safety.json counters-chart-near-safety.json \
        timeline-near-safety.json)" --after 45 $continue $walkon --click "$close@24" \
        --click Screens/Location/Actions/Travel@26 --click Screens/Travel/PathA@28
    shot rain "$(saved gamestate.json counters-raining.json)" --after 6 $continue
    shot near-death "$(saved gamestate.json counters-near-death.json)" --after 6 $continue
    # Frozen in the rain: twelve seconds of real time have frosted the screen over.
    shot frozen "$(saved gamestate.json counters-frozen.json)" --after 14 $continue
    shot night-rest "$(saved gamestate.json counters-nightfall.json)" --after 11 $continue
    shot day-title "$(saved gamestate.json counters-nightfall.json)" --after 18 $continue \
        --click Overlays/DayRhythm/Night/Resting/Sleep@11
    shot camp-location "$(mktemp -d)" --after 30 $easy $gather
    shot camp-fire "$(mktemp -d)" --after 40 $easy $gather \
        --click Screens/Location/Actions/Fire@30 --click "Screens/Fire/Tools/Buttons/Fire Starter@32" \
        --click "$close@37"
    shot camp-water "$(mktemp -d)" --after 26 $easy --click Screens/Location/Actions/Water@23 \
        --click Screens/Water/Puddle@25
    shot campfire-night "$(saved gamestate.json counters-camp-night.json)" --after 8 \
        --click Screens/Home/Slots/Slot1@1 --click Screens/Home/Continue@2
    # The crafting screen on the wooden spear's card, after an hour's wood; with seed 6 the spear
    # splits.
    shot crafting "$(mktemp -d)" --after 36 $newgame $craft
    seeded 6 crafting-failed "$(mktemp -d)" --after 41 $newgame $craft \
        --click Screens/Crafting/Craft@36
    # Four cards on from the spear: the bark pot, which the hour's wood is enough for.
    shot crafting-bark-pot "$(mktemp -d)" --after 42 $newgame $craft \
        --click Screens/Crafting/Next@35 --click Screens/Crafting/Next@36 \
        --click Screens/Crafting/Next@37 --click Screens/Crafting/Next@38
    # The shelter: an hour's work at the first place, the rest screen with four hours picked, and
    # a finished lean-to by a fire at night.
    shot shelter "$(mktemp -d)" --after 31 $easy --click Screens/Location/Actions/Shelter@23 \
        --click Screens/Shelter/Lean-to/Build@25 --click "$close@30"
    shot rest "$(mktemp -d)" --after 28 $easy --click Screens/Location/Actions/Rest@23 \
        --click Screens/Rest/Picker/More@25 --click Screens/Rest/Picker/More@26 \
        --click Screens/Rest/Picker/More@27
    shot shelter-night "$(saved gamestate.json counters-shelter-night.json)" --after 8 \
        --click Screens/Home/Slots/Slot1@1 --click Screens/Home/Continue@2
    shot camp-moose "$(saved gamestate.json counters-moose.json)" --after 8 $continue \
        --click Screens/Location/Actions/Wood/Moose@6
    shot explore "$(mktemp -d)" --after 25 $easy --click Screens/Location/Actions/Explore@23
    shot forage-result "$(mktemp -d)" --after 30 $newgame \
        --click Screens/Location/Actions/Explore@23 --click Screens/Explore/Forage@25
    # Day 40 and worn out: with seed 3 an exploration at the cabin shore ends in a fall.
    seeded 3 encounter "$(saved gamestate-tired.json counters-tired.json)" --after 12 $continue \
        --click Screens/Location/Actions/Explore@6 --click Screens/Explore/Explore@8
    # Day 25 on the easiest level, a signal fire smoking a minute before the helicopter's midday
    # pass: with seed 3 it comes and finds the survivor.
    seeded 3 rescue-victory "$(saved gamestate-rescue.json counters-rescue.json)" --after 24 \
        $continue
    shot dusk "$(saved gamestate.json counters-dusk.json)" --after 4 $continue
}

# A won game's chart from the command line: the simulator's first careful game on the Lake at the
# survivor level with seed 6, drawn from the timeline it kept.
timelines=$(mktemp -d)
"$tarnwick" --content "$content" --quiet sim --games 1 --scenario 1001 --difficulty 20 --seed 6 \
    --jobs 1 --timelines "$timelines" >/dev/null
"$tarnwick" save chart "$timelines"/timeline-*.dat --png "$here/chart-won.png"
rm -rf "$timelines"

# Four places of the Lake, each with its own picture (shown side by side in README.md).
for place in birch-point reed-bay granite-ridge beaver-dam; do
    shot "place-$place" "$(saved "gamestate-$place.json" counters-day.json)" --after 5 $continue
done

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

# A slot whose game state file was broken after two saves of a walk: the main menu says the save
# is damaged and offers the newest backup that loads. The walk is played first, in the same data
# folder, so that the game itself keeps the backups; the broken file replaces the slot's own.
damaged=$(saved gamestate.json counters-day.json)
printf '{ "RESETED_SCORES_IN_VERSION": 2147483647, "approved_disclaimer": 1 }\n' \
    >"$damaged/prefs.json"
# shellcheck disable=SC2086
"$tarnwick" --content "$content" --data-dir "$damaged" --quiet --seed 1 \
    --screenshot "$damaged/walked.png" --after 16 $continue $walkon
rm -f "$damaged/walked.png" "$damaged/p1_gamestate.dat"
printf 'not a save' >"$damaged/p1_gamestate.dat"
shot restore-offer "$damaged" --after 3 --click Screens/Home/Slots/Slot1@1
