# Cross-compiling for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) and
# the arm64 builds of the libraries installed beside the machine's own (dpkg multiarch): their
# headers are in /usr/include (the architecture's own in /usr/include/aarch64-linux-gnu, which
# the cross compiler searches), their libraries, CMake packages and pkg-config files in
# /usr/lib/aarch64-linux-gnu. See scripts/cross-build.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# find_library and find_package look in lib/aarch64-linux-gnu, never in the machine's own
# lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config reads the arm64 .pc files and the architecture-independent ones, not the machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Where QEMU's user-mode emulator is installed, ctest runs the test programs through it, with
# the arm64 libraries of the machine's multiarch folders (-L /). The cross compiler's own copy
# of the C library (/usr/aarch64-linux-gnu) is an older build than the arm64 libc6 the other
# libraries come with, and a program that loads parts of both hangs at its first thread.
find_program(NF_QEMU_AARCH64 qemu-aarch64)
if(NF_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NF_QEMU_AARCH64} -L /)
endif()
