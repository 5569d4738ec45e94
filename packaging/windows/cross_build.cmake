# Settings of the cross build for 64-bit Windows (tools/windows/build.sh).

# GCC 12 at -O3 warns of overlapping copies inside std::string that cannot happen (GCC bug
# 105329, a false positive in libstdc++'s own headers); warnings are errors in CI.
add_compile_options(-Wno-restrict)

# GoogleTest, built for Windows from Debian's source package "googletest".
if(NOT TARGET GTest::gtest)
  set(KRETOS_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  # Defines GTest::gtest and GTest::gtest_main.
  add_subdirectory(${KRETOS_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# The native build whose tools drew the help document, the report's pictures and the icons
# (build/ of tools/check.sh, or the one tools/windows/build.sh makes).
set(KRETOS_HOST_BUILD_DIR "" CACHE PATH "A native build of KRETOS (its bin/ and kretos.ico)")

# The files the build's own tools make, copied from the native build into the runtime folder
# under the target names the native build gives them.
function(kretos_host_products)
  if(NOT KRETOS_HOST_BUILD_DIR OR NOT EXISTS ${KRETOS_HOST_BUILD_DIR}/bin/Pomoc/Pomoc.pdf)
    message(FATAL_ERROR "KRETOS_HOST_BUILD_DIR must name a native build of KRETOS "
                        "(with bin/Pomoc/Pomoc.pdf, bin/Raport/*.jpg and kretos.ico)")
  endif()
  set(host_bin ${KRETOS_HOST_BUILD_DIR}/bin)
  set(help_pdf ${KRETOS_RUNTIME_DIR}/Pomoc/Pomoc.pdf)
  add_custom_command(
    OUTPUT ${help_pdf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRETOS_RUNTIME_DIR}/Pomoc
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${host_bin}/Pomoc/Pomoc.pdf ${help_pdf}
    DEPENDS ${host_bin}/Pomoc/Pomoc.pdf
    COMMENT "Copying Pomoc/Pomoc.pdf from the native build")
  add_custom_target(kretos_help ALL DEPENDS ${help_pdf})

  set(pictures)
  foreach(name plaski nasyp ciek metodyka1 metodyka2 metodyka3 metodyka4 metodyka5)
    set(source ${host_bin}/Raport/${name}.jpg)
    set(target ${KRETOS_RUNTIME_DIR}/Raport/${name}.jpg)
    add_custom_command(
      OUTPUT ${target}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${KRETOS_RUNTIME_DIR}/Raport
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
      DEPENDS ${source}
      COMMENT "Copying Raport/${name}.jpg from the native build")
    list(APPEND pictures ${target})
  endforeach()
  add_custom_target(kretos_report_pictures ALL DEPENDS ${pictures})

  set(KRETOS_WINDOWS_ICON ${KRETOS_HOST_BUILD_DIR}/kretos.ico PARENT_SCOPE)
endfunction()
