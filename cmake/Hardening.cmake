# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers

# Debian's hardening flags, as dpkg-buildflags gives them with hardening=+all, for every
# build: the package and a plain build then run the same code.
option(GORVIK_HARDENING "Build with Debian's hardening flags" ON)
if(GORVIK_HARDENING)
    # Address randomisation covers the programs too.
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Fortified libc calls need the optimiser; a sanitizer checks those calls itself.
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
