#!/bin/sh
# One build after a form changed compiles every object that includes its
# generated header: the library whose dialog uses the form, and a program
# that includes the dialog's header from another folder. A small project
# makes its form through the build's own qn_forms, is built, the form's
# text is changed and it is built once more: both objects must then hold
# the new text.
#   form_rebuild.sh SOURCE_DIR
set -e
SRC="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/src/editor/forms" "$WORK/src/dialogs" "$WORK/src/program"
cat >"$WORK/src/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.18)
project(FormRebuild LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_AUTOMOC ON)
find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets)
include("$SRC/cmake/QNHelpers.cmake")
set(dialog_srcs \${CMAKE_CURRENT_SOURCE_DIR}/dialogs/ProbeDlg.cpp \${CMAKE_CURRENT_SOURCE_DIR}/dialogs/ProbeDlg.h)
add_library(dialogs STATIC \${dialog_srcs})
target_include_directories(dialogs PUBLIC \${CMAKE_CURRENT_SOURCE_DIR}/dialogs)
target_link_libraries(dialogs PUBLIC Qt5::Widgets)
qn_forms(dialogs \${dialog_srcs})
add_executable(program program/main.cpp)
target_link_libraries(program PRIVATE dialogs)
END
cat >"$WORK/src/dialogs/ProbeDlg.h" <<'END'
#pragma once
#include <QDialog>
#include "ui_probedlg.h"
class ProbeDlg : public QDialog {
  Q_OBJECT
public:
  ProbeDlg();
  Ui::ProbeDlg ui;
};
END
cat >"$WORK/src/dialogs/ProbeDlg.cpp" <<'END'
#include "ProbeDlg.h"
ProbeDlg::ProbeDlg() { ui.setupUi(this); }
END
cat >"$WORK/src/program/main.cpp" <<'END'
#include <QApplication>
#include "ProbeDlg.h"
// The form's code, through the dialog's header, compiled here as well.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  Ui::ProbeDlg ui;
  ui.setupUi(&dialog);
  return 0;
}
END
write_form() {
  cat >"$WORK/src/editor/forms/probedlg.ui" <<END
<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>ProbeDlg</class>
 <widget class="QDialog" name="ProbeDlg">
  <widget class="QLabel" name="label"><property name="text"><string>$1</string></property></widget>
 </widget>
</ui>
END
}
GEN=""
if command -v ninja >/dev/null 2>&1; then GEN="-G Ninja"; fi
write_form FormTextBefore
cmake -S "$WORK/src" -B "$WORK/build" $GEN -DCMAKE_BUILD_TYPE=Release >"$WORK/configure.log" \
  || { cat "$WORK/configure.log"; exit 1; }
cmake --build "$WORK/build" >"$WORK/build1.log" || { cat "$WORK/build1.log"; exit 1; }
objects() {
  find "$WORK/build" -name '*.o' -path "*/$1.dir/*"
}
status=0
for target in dialogs program; do
  if ! grep -l FormTextBefore $(objects $target) >/dev/null; then
    echo "$target: no object holds the form's text after the first build"
    status=1
  fi
done
# a newer time than the first form's, however coarse the file times
sleep 1
write_form FormTextAfter
cmake --build "$WORK/build" >"$WORK/build2.log" || { cat "$WORK/build2.log"; exit 1; }
for target in dialogs program; do
  if grep -l FormTextAfter $(objects $target) >/dev/null; then
    echo "$target: compiled again with the changed form"
  else
    echo "$target: one build after the form changed still holds the old form"
    status=1
  fi
done
exit $status
