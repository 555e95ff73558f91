# The sources of ordovell_lookup_core, the part of the lookup without any
# toolkit; the fuzz build compiles the same list.
set(ORDOVELL_LOOKUP_CORE_SOURCES)
foreach(source ApiToken.cpp CompanyRecord.cpp FindDataModel.cpp PartyDetection.cpp ServiceRequest.cpp
    WriteRequisites.cpp)
  list(APPEND ORDOVELL_LOOKUP_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${source})
endforeach()
