# Cross builds for 32-bit x86 Linux (the i386 preset). The kernels of the machines this runs on need not run
# 32-bit x86 programs, so the tests run under qemu-i386-static, as on the Arm presets
# (cmake/debian-cross.cmake). The compiler has no 128-bit integer here, so the exact engine takes abseil's
# (fixedpoint/uint128.h).
#
# qemu emulates the x87 unit in software, and its rounding is not the hardware's in every case. The program
# learns that it runs under the emulator from VELMORA_EMULATOR, which qemu's -E puts into the environment of
# the emulated program only: the x87 comparison (tests/floatfn/float80_tests.cpp) then lets MPFR decide where
# the emulated unit and the calculator disagree.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
velmora_debian_cross(i686 i686-linux-gnu i386-linux-gnu qemu-i386-static -E VELMORA_EMULATOR=qemu-i386-static)
