# Sourced by the test scripts: program_copy <program folder> <copy> makes a
# working copy of a program folder. The big picture and sound folders are
# shared by links; settings, campaigns and saves are the copy's own.
program_copy() {
  local entry
  mkdir "$2"
  for entry in "$1"/*; do
    case "$(basename "$entry")" in
      Bitmaps | Interface | Sound) ln -s "$entry" "$2/" ;;
      *) cp -r "$entry" "$2/" ;;
    esac
  done
}
