#!/usr/bin/env bash
# Includes point one way only. The layers share one include path, so the compiler alone would not notice.
cd "$(dirname "$0")/../src"
rules='core|services|player|world|missions|menus'
status=0
forbid() { if grep -rnE "#include \"($1)/" "${@:2}"; then status=1; fi; }
forbid "kits|platform|$rules|content|app|playtest" engine
forbid "$rules|content|app|playtest" kits platform
forbid "content|app|playtest" ${rules//|/ }
forbid "app|playtest" content
exit $status
