# Builds for 32-bit x86 (Debian's i386):
#   cmake -S . -B build-i686-linux-gnu --toolchain cmake/toolchains/i686-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(loancompare_triplet i686-linux-gnu)
set(loancompare_multiarch i386-linux-gnu)
set(loancompare_qemu qemu-i386)
set(loancompare_debian_arch i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
