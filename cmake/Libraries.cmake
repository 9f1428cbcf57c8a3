# Every third-party library, as a target that a folder can name.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Qml Quick Network DBus Positioning PrintSupport Concurrent
             Svg SerialPort Multimedia Xml Test)
# Qt5::Test would put the build folder into every command line, which defeats the compiler cache.
set_property(TARGET Qt5::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

find_package(Boost REQUIRED)
find_package(GTest REQUIRED)
find_package(KF5NetworkManagerQt REQUIRED)
find_package(LibArchive REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(X11 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(GDAL REQUIRED IMPORTED_TARGET gdal)
pkg_check_modules(GEOS REQUIRED IMPORTED_TARGET geos)
pkg_check_modules(GeographicLib REQUIRED IMPORTED_TARGET geographiclib)
