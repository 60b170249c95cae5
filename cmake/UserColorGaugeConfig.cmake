# The installed package. find_package(UserColorGauge) gives UserColorGauge::UserColorGauge, the
# target a program links: the gauge, the layer libraries under it, the form reader and the SDL
# backend, with the list of their Install functions that Application->Initialize runs. Each
# layer library is a target of its own too (UserColorGauge::platform_ui and so on). The
# libraries keep their own third-party libraries private, so there is nothing else to find.
include("${CMAKE_CURRENT_LIST_DIR}/UserColorGaugeTargets.cmake")
