# Where an install puts the game, and the name a desktop knows it by. Read before the sources,
# which need the shared folder's place as seen from the program, and the application id.
include(GNUInstallDirs)

# The desktop's name for the game: the desktop entry, the icon, the AppStream metadata and the
# window all carry it. In lower case, as AppStream prefers.
set(PEBRON_APP_ID jp.pebron.pebron)

# Games go in games/, as Debian puts them; another system may prefer bin.
set(PEBRON_INSTALL_GAMESDIR games CACHE STRING "Folder for the game's programs, under the prefix")
# The bundled puzzle set and the sounds.
set(PEBRON_INSTALL_FILESDIR ${CMAKE_INSTALL_DATADIR}/pebron)

cmake_path(ABSOLUTE_PATH PEBRON_INSTALL_GAMESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE games_folder)
cmake_path(ABSOLUTE_PATH PEBRON_INSTALL_FILESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE files_folder)
# The program finds its shared files from its own folder, so an install can be moved as a whole
# (into a staging folder, say) and still find them.
file(RELATIVE_PATH PEBRON_INSTALLED_FILES_FROM_PROGRAM ${games_folder} ${files_folder})
string(APPEND PEBRON_INSTALLED_FILES_FROM_PROGRAM /)
