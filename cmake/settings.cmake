# What a publisher fills in, as -DOREHOLM_...=value. The defaults lead nowhere.
set(OREHOLM_ANALYTICS_KEY "FAKEKEY0000000000000" CACHE STRING "Analytics key: 20 capitals and digits")
set(OREHOLM_ADVERT_KEY "000000000000000000000000000000000000000000000000" CACHE STRING "Advert key: 48 hex digits")
set(OREHOLM_SUPPORT_ADDRESS "support@example.invalid" CACHE STRING "Where players' mail goes")
set(OREHOLM_TERMS_URL "https://example.invalid/terms" CACHE STRING "The advert provider's terms")
set(OREHOLM_PRIVACY_URL "https://example.invalid/privacy" CACHE STRING "The advert provider's privacy policy")
set(OREHOLM_STORE_URL "https://example.invalid/store/details" CACHE STRING "A store's details page, less its query")

configure_file("${PROJECT_SOURCE_DIR}/src/core/settings.h.in" "${PROJECT_BINARY_DIR}/generated/core/settings.h" @ONLY)
