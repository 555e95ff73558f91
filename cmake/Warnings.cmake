# The warnings every target of our own is built with, in ORDOVELL_WARNINGS
# (given to each target as a PRIVATE compile option; headers of Qt, GTest,
# Google Benchmark, nlohmann and Hunspell come through imported targets as
# system includes, so their own warnings never count). Besides -Wall and
# -Wextra: a name that hides another (-Wshadow), a class with virtual
# functions deleted through its base without a virtual destructor
# (-Wnon-virtual-dtor), an override that hides the other overloads of its
# base (-Woverloaded-virtual), and a case that runs into the next one with no
# [[fallthrough]] (-Wimplicit-fallthrough).
#
# ORDOVELL_WERROR=ON turns every warning into an error; CI builds every tree
# so (.ci/run sets ORDOVELL_WERROR=ON, which scripts/test.sh and
# scripts/fuzz.sh pass on; they also turn it on when the variable CI is set).
option(ORDOVELL_WERROR "Treat warnings as errors" OFF)
set(ORDOVELL_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(ORDOVELL_WERROR)
  list(APPEND ORDOVELL_WARNINGS -Werror)
endif()
