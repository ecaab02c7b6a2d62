# Runs at install time: writes the launcher with the executable's final path as its command and
# installs it. DESTDIR is honoured by file(INSTALL); the path in the launcher leaves it out.
set(executable "${CMAKE_INSTALL_PREFIX}/${KOLVEX_BINDIR}/kolvex")
set(KOLVEX_EXEC "${executable}")
if(executable MATCHES "[^A-Za-z0-9/._+-]")
    # Quoted as a desktop entry's Exec wants it: '"', '`', '$' and '\' escaped inside the quotes,
    # '%' doubled, and then every '\' escaped once more for the string value.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${executable}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    set(KOLVEX_EXEC "\"${quoted}\"")
endif()
# TryExec names the executable as a plain string value, in which only a backslash is escaped;
# once the executable is gone, the desktop hides the launcher.
string(REPLACE "\\" "\\\\" KOLVEX_TRYEXEC "${executable}")
configure_file("${KOLVEX_LAUNCHER_TEMPLATE}" "${KOLVEX_LAUNCHER_FILE}" @ONLY)
file(INSTALL "${KOLVEX_LAUNCHER_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${KOLVEX_DATADIR}/applications")
