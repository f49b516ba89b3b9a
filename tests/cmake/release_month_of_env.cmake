# SPDX-License-Identifier: MIT
# The release month of the environment's SOURCE_DATE_EPOCH, printed (cmake -P, with
# -DPROJECT_SOURCE_DIR); fails as a configure would on a time that is none.
include(${PROJECT_SOURCE_DIR}/cmake/VornelReleaseDate.cmake)
vornel_release_month(month)
message("${month}")
