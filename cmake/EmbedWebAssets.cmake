# Builds the front end with Vite and links its files in as one Brotli blob plus an index.
find_program(NPM npm REQUIRED)
find_program(NODE node REQUIRED)

set(WEB_DIST ${CMAKE_BINARY_DIR}/web-dist)
set(WEB_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(GLOB_RECURSE WEB_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/* ${CMAKE_SOURCE_DIR}/scripts/vite/*)
list(FILTER WEB_INPUTS EXCLUDE REGEX "/web/dist/|/node_modules/|\\.test\\.tsx?$")

add_custom_command(
  OUTPUT ${WEB_GENERATED}/web_assets_index.cpp ${WEB_GENERATED}/web_assets.S ${WEB_GENERATED}/web_assets.bin
  COMMAND ${NPM} exec --no -- vite build --logLevel warn --outDir ${WEB_DIST} --emptyOutDir
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/scripts/embed-assets.mjs ${WEB_DIST} ${WEB_GENERATED}
  DEPENDS ${WEB_INPUTS} ${CMAKE_SOURCE_DIR}/package.json ${CMAKE_SOURCE_DIR}/vite.config.ts
          ${CMAKE_SOURCE_DIR}/scripts/embed-assets.mjs
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building and embedding the front end"
  VERBATIM)

add_library(vorn_web_assets STATIC ${WEB_GENERATED}/web_assets_index.cpp ${WEB_GENERATED}/web_assets.S)
set_source_files_properties(${WEB_GENERATED}/web_assets.S PROPERTIES OBJECT_DEPENDS ${WEB_GENERATED}/web_assets.bin)
target_include_directories(vorn_web_assets PUBLIC ${CMAKE_SOURCE_DIR})
