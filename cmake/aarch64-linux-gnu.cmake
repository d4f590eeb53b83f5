# Cross builds for 64-bit Arm Linux (the arm64 preset) with Debian's cross compiler and the arm64 multiarch
# libraries under /usr/lib/aarch64-linux-gnu (scripts/install-deps.sh installs both). The programs and tests
# that the build makes run on this machine under qemu's user-mode emulator: ctest and the test discovery
# start them through CMAKE_CROSSCOMPILING_EMULATOR.
#
# The emulator gets no -L /usr/aarch64-linux-gnu, so that the programs load the multiarch C library (libc6:arm64)
# with the dynamic loader of the same package, /lib/ld-linux-aarch64.so.1. With -L the loader came from the
# cross compiler's sysroot while the library search still found the multiarch C library, a different Debian
# release of it, and fork() never returned in the child.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# pkg-config must describe the arm64 libraries, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
