# The panel's processor: ARM Linux with hardware floating point (armhf),
# built with Debian's cross compiler against Debian's multiarch libraries
# (qtbase5-dev:armhf and the others of scripts/install-deps.sh), which live
# below / beside the PC's own, so there is no separate system root.
#   cmake -S . -B build-arm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
# scripts/build-panel-arm.sh does this and builds.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# find_package and find_library look in /usr/lib/arm-linux-gnueabihf.
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# pkg-config reads the armhf libraries' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The build's programs and tests run on this PC under qemu-user, called
# explicitly through scripts/qemu-arm (binfmt may not be set up; it also
# keeps Qt's process starts working under qemu).
find_program(QN_QEMU_ARM qemu-arm-static)
if(QN_QEMU_ARM)
  get_filename_component(qn_source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${qn_source}/scripts/qemu-arm)
endif()
