# Cross builds for 32-bit Arm Linux with the hardware float ABI (the armhf preset, as on many Raspberry Pi
# systems) with Debian's cross compiler and the armhf multiarch libraries under /usr/lib/arm-linux-gnueabihf
# (scripts/install-deps.sh installs both). The programs and tests that the build makes run on this machine
# under qemu's user-mode emulator: ctest and the test discovery start them through
# CMAKE_CROSSCOMPILING_EMULATOR. The compiler has no 128-bit integer here, so the exact engine takes abseil's
# (fixedpoint/uint128.h).
#
# The emulator gets no -L /usr/arm-linux-gnueabihf, for the reason given in cmake/aarch64-linux-gnu.cmake:
# the programs must load the multiarch C library (libc6:armhf) with its own dynamic loader,
# /lib/ld-linux-armhf.so.3.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static)

# pkg-config must describe the armhf libraries, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
