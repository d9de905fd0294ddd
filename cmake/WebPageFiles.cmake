# Run after the page is linked (cmake -DSOURCE=web -DPAGE=build-web/page -P this): puts the
# app's files beside it and names the service worker's version after the page's contents.
file(COPY ${SOURCE}/manifest.webmanifest ${SOURCE}/icons/icon-192.png ${SOURCE}/icons/icon-512.png
     ${SOURCE}/icons/icon-maskable-512.png ${SOURCE}/icons/favicon.ico DESTINATION ${PAGE})
set(digests "")
foreach(name index.html index.js index.wasm index.data manifest.webmanifest)
  file(SHA256 ${PAGE}/${name} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
configure_file(${SOURCE}/sw.js ${PAGE}/sw.js @ONLY)
