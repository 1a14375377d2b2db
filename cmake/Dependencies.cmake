# Third-party libraries, all from the system (tools/packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)

pkg_check_modules(Keyring REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 glesv2 egl)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Images REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET openal vorbisfile theoradec theoraenc)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)

# The HTTP client and the keyring are opened where a feature first needs them (platform/shared_library.h): the
# program is compiled against their headers and links neither.
add_library(http_client_headers INTERFACE)
target_include_directories(http_client_headers INTERFACE ${CURL_INCLUDE_DIRS})
add_library(keyring_headers INTERFACE)
target_include_directories(keyring_headers INTERFACE ${Keyring_INCLUDE_DIRS})

# The only libraries whose types may appear in any layer's headers: glm, fmt and the JSON value.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE "$<LINK_ONLY:Boost::json;fmt::fmt;Threads::Threads>")
add_library(corvane::vocabulary ALIAS vocabulary)
