#!/bin/sh
# Runs the frame pacing benchmark in a real window under its own Xvfb.
# Usage: run_pacing.sh <platform_pacing_bench binary> [frames]
bench=$1
frames=${2:-600}
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/window/x_session.sh"
trap stop_all EXIT
start_x
"$bench" "$frames"
