#!/bin/bash
# Makes the pictures of the README and the guide from the sample study, by driving the built
# programs with scripts. Run it after a build:  docs/pictures/make-pictures.sh
# It works on a copy of build/sample and writes the PNGs beside this script.
set -euo pipefail
pictures=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$pictures/../..")
bin=$root/build/bin
[[ -d $root/build/sample && -x $bin/tanbrik ]] || { echo "Build first: ./vardune --build" >&2; exit 2; }

study=$(mktemp -d)
trap 'rm -rf "$study"' EXIT
cp -R "$root/build/sample/." "$study"

# run PROGRAM: runs the script on standard input in the study, which carries over from run to run.
run() {
  cat > "$study/script.txt"
  (cd "$study" && VARDUNE_SCRIPT=script.txt VARDUNE_DISPLAY=script "$bin/$1" > /dev/null)
}

# TANBRIK: load the study, look at the velocities of its first cross-section, then draw it.
run tanbrik <<'SCRIPT'
key Alt-F L Enter Enter
expect Number of Cross-Sections: 8
key Alt-D V
expect CALC VEL
picture velocities.png
key Esc Alt-D P G
picture cross-section.png
key Q Alt-X Q
SCRIPT

# MORLEX hands the rating curve over to VDKPLT.
run morlex <<'SCRIPT'
key Alt-F L Enter Enter
expect Number of Cross-Sections: 8
key Alt-P R
picture rating-curve.png
key Q Esc Esc Alt-X Q
SCRIPT

# PELDOR: run the sample job, then the flow-versus-habitat graph in VDKHBG.
run peldor <<'SCRIPT'
key Alt-F L Enter Enter Enter
expect Job File: C:\SAMPLE.XFN
key Alt-P C S
expect has been saved
key Enter
expect View WUA Results
key Esc Alt-P G F
picture flow-wua.png
key Q Esc Esc Alt-X Q
SCRIPT

# QUENTAL: import the gauge record, keep it as TALLOW.YLK, take the habitat from the run above,
# and draw the habitat duration of the first curve set.
run quental <<'SCRIPT'
key Alt-G I U Enter Enter Enter
expect Load entire file
key 1 Y
expect Ready to load
key Enter
expect Data Summary
key Enter Enter
type TALLOW
key Enter
expect Streamflow Data Ready?  YES
key Alt-W I Enter Enter Enter
expect Number of Curve Sets: 5
key Alt-R Enter
expect Release Flows
key Y
expect Diversion Flows
key Y Enter Enter
expect Matrix Tables
key N Enter
expect FLOWS BEYOND THE WUA TABLE
key Space
expect FLOW DURATION ANALYSIS
key Esc Esc
expect DURATION RUN COMPLETED
key Alt-R H
picture habitat-duration.png
key Esc Alt-X Q
SCRIPT

cp "$study"/*.png "$pictures/"

# The README's tour must still run from start to end on a fresh copy, and leave no hand-off file.
tour=$(mktemp -d)
trap 'rm -rf "$study" "$tour"' EXIT
cp -R "$root/build/sample/." "$tour"
(cd "$tour" && VARDUNE_SCRIPT="$pictures/../tour.txt" VARDUNE_DISPLAY=script "$bin/tanbrik" > /dev/null)
if compgen -G "$tour/*.ACT" > /dev/null; then echo "The tour left a hand-off file." >&2; exit 1; fi

