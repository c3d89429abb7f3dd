#!/bin/sh
# A program and a loadable library that are linked again are new files:
# the old file, which a running test may still map (qemu maps the program
# it runs, a program maps the libraries it loaded), keeps its bytes. A
# small project is linked twice with the build's linker rules, the second
# time from other sources; a second name of each first output must still
# hold the first bytes.
#   fresh_links.sh SOURCE_DIR [TOOLCHAIN_FILE]
set -e
SRC="$1"
TOOLCHAIN="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/src"
cat >"$WORK/src/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.18)
project(FreshLinks LANGUAGES CXX)
include("$SRC/cmake/Linker.cmake")
add_executable(program program.cpp)
add_library(module MODULE module.cpp)
END
# Sources of n functions: more of them move the code after them.
write_sources() {
  for file in program module; do
    {
      i=0
      while [ "$i" -lt "$1" ]; do
        echo "int f$i(int x) { return x * $((i + 3)) + $1; }"
        i=$((i + 1))
      done
      if [ "$file" = program ]; then
        echo "int main(int argc, char**) { return f0(argc) > 0 ? 0 : 1; }"
      fi
    } >"$WORK/src/$file.cpp"
  done
}
GEN=""
if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
write_sources 1
cmake -S "$WORK/src" -B "$WORK/build" $GEN -DCMAKE_BUILD_TYPE=Release \
      ${TOOLCHAIN:+-DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN"} >"$WORK/configure.log" || { cat "$WORK/configure.log"; exit 1; }
cmake --build "$WORK/build" >"$WORK/build1.log" || { cat "$WORK/build1.log"; exit 1; }
status=0
for out in program libmodule.so; do
  ln "$WORK/build/$out" "$WORK/$out.kept"
  sha256sum <"$WORK/build/$out" >"$WORK/$out.sum"
done
# a newer time than the first sources', however coarse the file times
sleep 1
write_sources 200
cmake --build "$WORK/build" >"$WORK/build2.log" || { cat "$WORK/build2.log"; exit 1; }
for out in program libmodule.so; do
  if sha256sum <"$WORK/build/$out" | cmp -s - "$WORK/$out.sum"; then
    echo "$out was not linked again"
    status=1
  elif ! sha256sum <"$WORK/$out.kept" | cmp -s - "$WORK/$out.sum"; then
    echo "$out was written over in place: the old file changed under its readers"
    status=1
  else
    echo "$out: a new file, the old one whole"
  fi
done
exit $status
