# Cross builds for 32-bit x86 Linux (the i386 preset) with Debian's cross compiler and the i386 multiarch
# libraries under /usr/lib/i386-linux-gnu (scripts/install-deps.sh installs both). The kernels of the machines
# this runs on need not run 32-bit x86 programs, so the programs and tests that the build makes run under
# qemu's user-mode emulator, as on the Arm presets: ctest and the test discovery start them through
# CMAKE_CROSSCOMPILING_EMULATOR. The compiler has no 128-bit integer here, so the exact engine takes abseil's
# (fixedpoint/uint128.h).
#
# The emulator gets no -L /usr/i686-linux-gnu, for the reason given in cmake/aarch64-linux-gnu.cmake: the
# programs must load the multiarch C library (libc6:i386) with its own dynamic loader, /lib/ld-linux.so.2.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# qemu emulates the x87 unit in software, and its rounding is not the hardware's in every case. The program
# learns that it runs under the emulator from VELMORA_EMULATOR, which qemu's -E puts into the environment of
# the emulated program only: the x87 comparison (tests/floatfn/float80_tests.cpp) then lets MPFR decide where
# the emulated unit and the calculator disagree.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static -E VELMORA_EMULATOR=qemu-i386-static)

# pkg-config must describe the i386 libraries, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
