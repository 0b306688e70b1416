# Sourced by the install tests, after x_session.sh: starts the game as the
# desktop's menu does, from the Exec line of the installed entry, with the
# install's commands on PATH; and checks the title a player then sees.

# Starts the Exec line of desktop entry $1 with $2 first on PATH.
start_from_menu() {
  exec_line=$(sed -n 's/^Exec=//p' "$1")
  [ -n "$exec_line" ] || fail "$1 has no Exec line"
  case $exec_line in
  *%*) fail "the Exec line \"$exec_line\" takes field codes the game ignores" ;;
  esac
  command=${exec_line%% *}
  found=$(PATH=$2:/usr/bin:/bin command -v "$command") ||
    fail "the Exec line's $command is not on PATH"
  [ "$found" = "$2/$command" ] || fail "the Exec line starts $found, not $2/$command"
  PATH=$2:$PATH start_game $exec_line
}

# The title screen is its backdrop $1 under the menu: loosely the same
# picture. Sets $seen to the distance.
expect_title() {
  title=$(caption)
  [ "$title" = "ツムギの夜間脱出" ] || fail "caption is \"$title\""
  seen=""
  for _ in $(seq 60); do
    import -window "$window" "$work/shot.png" 2>/dev/null
    distance=$(compare -metric RMSE "$work/shot.png" "$1" null: 2>&1 |
      sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
    if [ -n "$distance" ] && awk "BEGIN { exit !($distance < 0.12) }"; then
      seen=$distance
      return 0
    fi
    sleep 0.25
  done
  fail "the title never showed (last distance ${distance:-none})"
}
