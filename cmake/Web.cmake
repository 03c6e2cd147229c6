# The browser build (emcmake cmake, scripts/build-web.sh): the same library as the desktop's,
# less the SDL window and the command line, over html5.h, WebGL 2 and the browser's OpenAL.
# The page, the program and the packed assets go to DECKMARCH_WEB_SITE.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
# -O2: the game's step as fast as at -O3, with a shorter link. -Os makes the program 0.06 MB
# smaller as sent (0.39 MB brotli in place of 0.45) but its step slower by half or more
# (bench/web_frame_time.mjs, a fight: 1.3 ms in place of 0.9 at pixel ratio 1, 2.2 in place of
# 1.1 at 3), and the menu's download is within its budget without it.
# DECKMARCH_WEB_OPTIMIZE sets another level, to measure one against the other
# (bench/web_frame_time.mjs).
set(DECKMARCH_WEB_OPTIMIZE "-O2" CACHE STRING "The browser build's optimisation flag")
set(CMAKE_CXX_FLAGS_RELEASE "${DECKMARCH_WEB_OPTIMIZE} -DNDEBUG")
set(DECKMARCH_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder for index.html, deckmarch.js, .wasm and .data")

# Header-only libraries come from the system's include folder, but each alone: the whole of
# /usr/include would bring the desktop's C library in place of the browser's.
set(web_include "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY ${web_include})
foreach(lib nlohmann glm stb spdlog fmt CLI)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${web_include}/${lib} SYMBOLIC)
endforeach()

# C++ exceptions carry JSON errors to the loaders, which report them; the browser's own
# exception handling keeps them cheap.
set(web_flags -fwasm-exceptions)

# Left out: the SDL window, the desktop's start (main, Game) and the Ogg decoder over
# libvorbisfile with its header check over libogg (platform/web has its own decoder).
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} src/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "/sdl/|^src/app/main\\.cpp$|src/app/Game\\.cpp$|src/app/web/|src/platform/audio/detail/Vorbis(Decoder|Headers)\\.cpp$")
add_library(deckmarch STATIC ${web_sources})
target_include_directories(deckmarch PUBLIC src)
target_include_directories(deckmarch SYSTEM PUBLIC ${web_include} ${web_include}/stb)
# Clang 14 warns at every co_await that the experimental coroutine names it is given (see
# platform/base/Coroutine.h) will go in a later version.
target_compile_options(deckmarch PUBLIC ${web_flags} -Wall -Wextra -Wno-deprecated-experimental-coroutine)
target_compile_definitions(deckmarch PUBLIC DECKMARCH_SOURCE_ASSETS="/assets" SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# Most sources see these through the type registry and the math header; read once, they halve
# the build (the browser build runs on every test run, from scratch on a fresh machine).
target_precompile_headers(deckmarch PRIVATE <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp>
                          <glm/gtc/quaternion.hpp> <algorithm> <functional> <map> <memory> <optional> <string> <variant> <vector>)
# Without its build time in it, the precompiled header is the same from one build to the next,
# and ccache (scripts/build-web.sh) can reuse what was compiled with it.
target_compile_options(deckmarch PRIVATE -Xclang -fno-pch-timestamp)

# Compiled in batches of sources (a unity build), about half the time of one at a time: most
# sources are short, and their headers cost more than their code. Names in unnamed namespaces
# must then differ between the sources of a batch; these few keep theirs and compile alone.
set_target_properties(deckmarch PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
set_source_files_properties(src/platform/assets/SceneManager.cpp src/platform/gl/QuadBatch.cpp src/platform/ui/Gui.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

file(GLOB web_main CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(deckmarch_web ${web_main})
set_target_properties(deckmarch_web PROPERTIES OUTPUT_NAME deckmarch SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY "${DECKMARCH_WEB_SITE}")
target_link_libraries(deckmarch_web PRIVATE deckmarch)

# The assets and the two fonts the text is drawn with are packed into the data packages the page
# fetches (scripts/pack-web.py: the menu's first, the map's, the fight's and the sounds while the
# player is on the menu), at the paths the game reads them from. The sounds go as Ogg Vorbis, an
# eighth of their WAV size: the clip loader tells the formats apart by their first bytes, so each
# keeps the name the data files give it.
find_program(OGGENC oggenc)
if(NOT OGGENC)
  message(FATAL_ERROR "oggenc (Debian's vorbis-tools) is missing: run scripts/install-deps.sh")
endif()
# The fonts go cut to the glyphs the game draws (scripts/cut-fonts.py), a thirtieth of their
# size; the cut fails the build when a data file uses a character the fonts do not have.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(PYFTSUBSET pyftsubset)
if(NOT SYSTEM_PYTHON OR NOT PYFTSUBSET)
  message(FATAL_ERROR "Debian's python3 and fonttools are missing: run scripts/install-deps.sh")
endif()
set(font_dir /usr/share/fonts/truetype/dejavu)
set(font_names DejaVuSans.ttf DejaVuSans-Bold.ttf)
set(cut_fonts)
set(packed)
foreach(font ${font_names})
  list(APPEND cut_fonts "${CMAKE_BINARY_DIR}/fonts/${font}")
  list(APPEND packed "${CMAKE_BINARY_DIR}/fonts/${font}@${font_dir}/${font}")
endforeach()
file(GLOB_RECURSE json_files CONFIGURE_DEPENDS assets/*.json)
file(GLOB_RECURSE code_files CONFIGURE_DEPENDS src/*.cpp src/*.h)
list(TRANSFORM font_names PREPEND "${font_dir}/" OUTPUT_VARIABLE source_fonts)
add_custom_command(OUTPUT ${cut_fonts}
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/cut-fonts.py ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/src
          ${CMAKE_BINARY_DIR}/fonts ${source_fonts}
  DEPENDS scripts/cut-fonts.py ${json_files} ${code_files} ${source_fonts}
  COMMENT "Cutting the fonts to the glyphs the game draws")
add_custom_target(deckmarch_web_fonts DEPENDS ${cut_fonts})
file(GLOB_RECURSE wav_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.wav)
set(ogg_files)
foreach(wav ${wav_files})
  set(ogg "${CMAKE_BINARY_DIR}/sounds/${wav}.ogg")
  # oggenc makes missing folders itself, but two encoders started at once race on the same
  # folder and one fails; the folders are made here, before any encoder runs.
  get_filename_component(ogg_dir ${ogg} DIRECTORY)
  file(MAKE_DIRECTORY ${ogg_dir})
  add_custom_command(OUTPUT ${ogg} DEPENDS assets/${wav}
    COMMAND ${OGGENC} --quiet --quality 4 -o ${ogg} ${CMAKE_SOURCE_DIR}/assets/${wav}
    COMMENT "Encoding ${wav}")
  list(APPEND ogg_files ${ogg})
  list(APPEND packed "${ogg}@/assets/${wav}")
endforeach()
add_custom_target(deckmarch_web_sounds DEPENDS ${ogg_files})
# The pictures go recompressed by optipng, without a change to a pixel: a third smaller.
find_program(OPTIPNG optipng)
if(NOT OPTIPNG)
  message(FATAL_ERROR "optipng is missing: run scripts/install-deps.sh")
endif()
file(GLOB_RECURSE png_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.png)
set(small_pngs)
foreach(png ${png_files})
  set(small "${CMAKE_BINARY_DIR}/pictures/${png}")
  get_filename_component(small_dir ${small} DIRECTORY)
  file(MAKE_DIRECTORY ${small_dir})
  add_custom_command(OUTPUT ${small} DEPENDS assets/${png}
    COMMAND ${OPTIPNG} -quiet -o2 -strip all -clobber -out ${small} ${CMAKE_SOURCE_DIR}/assets/${png}
    COMMENT "Recompressing ${png}")
  list(APPEND small_pngs ${small})
  list(APPEND packed "${small}@/assets/${png}")
endforeach()
add_custom_target(deckmarch_web_pictures DEPENDS ${small_pngs})

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/*)
set(packages menu map fight sounds)
list(TRANSFORM packages PREPEND "${DECKMARCH_WEB_SITE}/deckmarch-" OUTPUT_VARIABLE package_files)
list(TRANSFORM package_files APPEND ".data")
add_custom_command(OUTPUT ${package_files} "${DECKMARCH_WEB_SITE}/packages.json"
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/pack-web.py "${DECKMARCH_WEB_SITE}" ${CMAKE_SOURCE_DIR}/assets ${packed}
  DEPENDS scripts/pack-web.py ${asset_files} ${code_files} ${ogg_files} ${cut_fonts} ${small_pngs}
  COMMENT "Packing the data packages")
add_custom_target(deckmarch_web_packages ALL DEPENDS ${package_files})
add_dependencies(deckmarch_web_packages deckmarch_web_fonts deckmarch_web_sounds deckmarch_web_pictures)

# The page writes the packages' files into the program's file system (FS), the first ones while
# the start waits for them (addRunDependency).
target_link_options(deckmarch_web PRIVATE ${web_flags}
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency -lopenal)
# The player's files are kept in the browser's IndexedDB.
target_link_options(deckmarch_web PRIVATE -lidbfs.js)

configure_file(src/app/web/index.html "${DECKMARCH_WEB_SITE}/index.html" COPYONLY)
# The page as an app: its manifest and icons (drawn by tools/artgen).
foreach(file manifest.webmanifest icon-192.png icon-512.png)
  configure_file(src/app/web/${file} "${DECKMARCH_WEB_SITE}/${file}" COPYONLY)
endforeach()
# Once the program and the packages are built: the build's version, a digest of every file of the
# site, in packages.json and in the service worker, which keeps the site's files for starts
# without network and takes a new version whole (scripts/version-web.py). It runs on every build
# (a few milliseconds) and writes only what changed.
add_custom_target(deckmarch_web_version ALL
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/version-web.py "${DECKMARCH_WEB_SITE}" ${CMAKE_SOURCE_DIR}/src/app/web/sw.js
  COMMENT "Versioning the site")
add_dependencies(deckmarch_web_version deckmarch_web deckmarch_web_packages)
