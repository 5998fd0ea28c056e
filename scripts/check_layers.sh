#!/usr/bin/env bash
# Prints the include arrows between the top folders of src/ and fails when they go round a
# circle, or when a platform includes the program: every folder must be readable, buildable
# and replaceable with only the folders below it, and the platforms run the function they
# are handed.
set -euo pipefail
cd "$(dirname "$0")/.."

program=program
platform=platform

# "from to" for every quoted include that crosses from one top folder to another; a file
# directly in src/ stands for itself.
arrows=$(grep -rE --include='*.cpp' --include='*.hpp' '^#include "[^"]+/' src |
  sed -E 's|^src/([^/:]+)[^:]*:#include "([^/"]+)/.*$|\1 \2|' |
  awk '$1 != $2' | sort | uniq -c | awk '{print $2, $3, $1}')

echo "Include arrows between the top folders of src/ (count of includes):"
while read -r from to count; do
  [ -n "$from" ] && printf '  %-12s -> %-10s %s\n' "$from" "$to" "$count"
done <<<"$arrows"

status=0
loops=$(mktemp)
trap 'rm -f "$loops"' EXIT
if order=$(cut -d' ' -f1,2 <<<"$arrows" | tsort 2>"$loops"); then
  echo "Layers, top first: $(tr '\n' ' ' <<<"$order")"
else
  # tsort names each circle it finds, one folder a line.
  echo "FAIL: the includes go round a circle:"
  sed -E 's/^tsort: -: input contains a loop:$/  circle:/; s/^tsort: /    /' "$loops"
  status=1
fi
if grep -q "^$platform $program " <<<"$arrows"; then
  echo "FAIL: $platform/ includes $program/: a platform runs the function it is handed."
  grep -rlE --include='*.cpp' --include='*.hpp' "^#include \"$program/" "src/$platform" |
    sed 's/^/  /'
  status=1
fi
((status == 0)) && echo "Layering holds."
exit "$status"
