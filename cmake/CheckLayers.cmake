cmake_minimum_required(VERSION 3.25)
# Fails when a layer reaches past its seams:
# - a header or source outside src/platform includes anything but the C++ standard library (third-party headers
#   stay inside the platform layer, behind our own types);
# - a file outside src/platform includes a platform header that, itself or through the platform headers it
#   includes, brings in a third-party header (such as PugiXml.h): those are for the platform's sources only. The
#   JSON library is the one the platform's object values show, so it is allowed there;
# - the board model includes the controller, the view, the sound manager or the display scheduler;
# - a file includes a file of a higher rank (the ranks below), unless that include is one of the listed crossings.
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake [-DREPORT=ON]   (REPORT prints what each crossing lets by)
set(include_regex "^[ \t]*#[ \t]*include[ \t]*")
# System headers (POSIX, the C++ runtime's ABI) the game's own files may use.
set(allowed "unistd.h;cxxabi.h")
set(faults)

# The platform headers that bring in a third-party header, directly or through other platform headers.
file(GLOB_RECURSE platform_headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/platform/*.h)
set(hiding)
foreach(header IN LISTS platform_headers)
  file(STRINGS ${SOURCE_DIR}/src/${header} lines REGEX "${include_regex}[<\"]")
  set(uses_${header})
  foreach(line IN LISTS lines)
    if(line MATCHES "${include_regex}<([^>]*)>")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "[./]" AND NOT name IN_LIST allowed AND NOT name MATCHES "^nlohmann/")
        list(APPEND hiding ${header})
      endif()
    elseif(line MATCHES "${include_regex}\"(platform/[^\"]*)\"")
      list(APPEND uses_${header} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
set(changed TRUE)
while(changed)
  set(changed FALSE)
  foreach(header IN LISTS platform_headers)
    if(header IN_LIST hiding)
      continue()
    endif()
    foreach(used IN LISTS uses_${header})
      if(used IN_LIST hiding)
        list(APPEND hiding ${header})
        set(changed TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

# The game's layers, bottom up: a file may include files of its own rank or a lower one. The first prefix that
# matches a path gives its rank, so the more specific entries stand first.
set(ranks
  # The root's small services that every layer reaches: the build constants and platform names, the event bus
  # and its events, the touch blocker, the deferred call, the time texts, the photo loader and the screen tracer;
  # with them the platform tests of util/ and the shared gameplay value types and level file of the game.
  "src/Constants.=3" "src/Platforms.h=3" "src/BasicController.=3" "src/SecondEvent.h=3" "src/AccoladesEvent.h=3"
  "src/ComposedCallback.h=3" "src/TimeoutCall.=3" "src/TimeDisplayer.=3" "src/ScreenBlocker.=3"
  "src/ScreenTracer.=3" "src/FacebookImageLoader=3" "src/Preloader.=3" "src/ZarrowVisualHolder.h=3"
  "src/util/PlatformUtils.=3" "src/gameplay/core/util/=3"
  # An event's type names, which the logic's services send on the bus.
  "src/ui/Map/MapScreenEvent.h=3"
  # The book catalogue is a record that the content cache and the end of a level read.
  "src/ui/NewBooksDefinition.=4" "src/ui/NewBooks/NewBooksDefinition.=4"
  # Where the error reports and the level files' assets go: the logic facade and the level's definition.
  "src/PIOErrorReporter.=5" "src/LevelAssetsResolver.=6"
  # The purchase check reads the level's booster stock, and a bought booster in a level takes it.
  "src/AccoladesHandler.=8" "src/AccoladesSnapshot.=8"
  # The screen framework with its shared popups and widgets (the message popup, the coming-soon popup, the
  # leaderboard, the music catalogue) and the loading screens, which the level screen opens as the map does; with
  # them the question whether the level played was the last one shipped, which opens the coming-soon popup.
  "src/ui/IScreen.h=9" "src/ui/CMDScreen.=9" "src/ui/JITScreen.=9" "src/ui/BareScreen.=9" "src/ui/StackScreens.=9"
  "src/ui/CloseScreenEvent.h=9" "src/ui/MessagePopup.=9" "src/ui/NoConnectionPopup.=9" "src/ui/CommingSoon.=9"
  "src/ui/IntermediateLoading.=9" "src/ui/DualScreenHelper.=9" "src/ui/ImageUtil.=9" "src/ui/ScrollEvent.h=9"
  "src/ui/Scrollbar.=9" "src/ui/Leaderboard.=9" "src/ui/LeaderboardEntry.=9" "src/ui/PackLayout.=9"
  "src/ui/ModeFonts.=9" "src/ui/Jukebox.=9" "src/ui/MapMusicHelper.=9" "src/ui/EmailTextField.=9"
  "src/LastLevelManager.=9"
  # The tracking payloads and the push providers stand with the tracker and the device services they report to.
  "src/logic/tracking/=6" "src/logic/pushnotifications/=6"
  # The story-post file, which the social facade in the logic reads.
  "src/services/ActionsDetails.=5"
  # The support mail and the mailing list answer with the message popup; the game services open their menu screen.
  "src/services/MailManager.=9" "src/services/MailSupportSender.=9" "src/services/GoogleMenu.=12"
  "src/services/AndroidExternalGameServices.=12"
  # The game's side of the logic's services: it reaches the screens and the start-up.
  "src/services/GameServices.=13"
  # Loading a level's assets queues the board view's decoration and end-of-level packs, which name their files.
  "src/loading/LevelAssetsLoader.cpp=11"
  "src/platform/=0"
  "src/foundation/=1" "src/uiparser/=1"
  "src/protocol/=2"
  "src/progress/=4"
  "src/logic/=5"
  "src/services/=6" "src/DynamicCache/=6" "src/util/=6" "src/display/=6"
  "src/gameplay/core/Model/=7"
  "src/gameplay/core/Controller/=8"
  "src/loading/=9"
  "src/gameplay/core/View/=10"
  "src/ui/=12"
  # The application classes: the central object, the running level, the start-up and the entry point.
  "src/=13")

# Includes that must cross the ranks upwards, each with its reason: FROM REGEX, TO REGEX, REASON.
set(crossings
  "^src/" "^src/(Zarrow|ZarrowLevel)\\.h$"
  "the central object and its running level are reached from every layer: the display modes, the view holders, the logic facade and the level in play"
  "^src/gameplay/core/View/" "^src/ui/(.*/)?(GetLivesScreen|StoryScreen|PuzzleScreen)\\.h$"
  "a level's end leads on to the out-of-lives screen or to the book's story or puzzle screen, and a retry without a life to the out-of-lives screen"
  "^src/logic/" "^src/services/PushNotifications\\.h$"
  "the log-in and the merge of an account register the device for push notifications"
  "^src/services/MailSupportSender\\.cpp$" "^src/ContextRestoreHelper\\.h$"
  "a mail composer that leaves the game holds the graphics context's restore off until the game is back"
  "^src/ui/ShopScreen\\.cpp$" "^src/ContextRestoreHelper\\.h$"
  "an open shop closes when the graphics context is restored, and the restart reopens it")

function(rank_of path out)
  foreach(entry IN LISTS ranks)
    string(FIND "${entry}" "=" at REVERSE)
    string(SUBSTRING "${entry}" 0 ${at} prefix)
    string(FIND "${path}" "${prefix}" found)
    if(found EQUAL 0)
      math(EXPR from "${at} + 1")
      string(SUBSTRING "${entry}" ${from} -1 rank)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

list(LENGTH crossings crossing_fields)
math(EXPR crossing_last "${crossing_fields} / 3 - 1")
foreach(i RANGE ${crossing_last})
  set(crossed_${i} 0)
endforeach()
set(crossed_total 0)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(file IN LISTS files)
  if(file MATCHES "^src/platform/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${include_regex}[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "${include_regex}<([^>]*)>")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "[./]" AND NOT name IN_LIST allowed)
        list(APPEND faults "${file}: includes <${name}> (only src/platform may include third-party headers)")
      endif()
    elseif(line MATCHES "${include_regex}\"(platform/[^\"]*)\"")
      set(name "${CMAKE_MATCH_1}")
      if(name IN_LIST hiding)
        list(APPEND faults "${file}: includes ${name}, which brings in a third-party header (the platform's sources only)")
      endif()
    endif()
  endforeach()
endforeach()

# The ranks, over every include of a project header (paths rooted at src/).
foreach(file IN LISTS files)
  rank_of("${file}" own)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${include_regex}\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${include_regex}\"([^\"]*)\"")
      continue()
    endif()
    set(target "src/${CMAKE_MATCH_1}")
    if(NOT EXISTS ${SOURCE_DIR}/${target})
      continue()
    endif()
    if(NOT DEFINED rank_${target})
      rank_of("${target}" rank_${target})
    endif()
    if(NOT rank_${target} GREATER own)
      continue()
    endif()
    set(allowed_by "")
    foreach(i RANGE ${crossing_last})
      math(EXPR f "${i} * 3")
      math(EXPR t "${i} * 3 + 1")
      list(GET crossings ${f} from_regex)
      list(GET crossings ${t} to_regex)
      if(file MATCHES "${from_regex}" AND target MATCHES "${to_regex}")
        set(allowed_by ${i})
        break()
      endif()
    endforeach()
    if(allowed_by STREQUAL "")
      list(APPEND faults "${file}: includes ${target} of a higher layer (rank ${rank_${target}} over ${own})")
    else()
      math(EXPR crossed_${allowed_by} "${crossed_${allowed_by}} + 1")
      math(EXPR crossed_total "${crossed_total} + 1")
    endif()
  endforeach()
endforeach()
if(REPORT)
  message(NOTICE "${crossed_total} includes cross the ranks by the listed crossings:")
  foreach(i RANGE ${crossing_last})
    math(EXPR r "${i} * 3 + 2")
    list(GET crossings ${r} reason)
    message(NOTICE "  ${crossed_${i}}: ${reason}")
  endforeach()
endif()

file(GLOB_RECURSE model RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/gameplay/core/Model/*.h ${SOURCE_DIR}/src/gameplay/core/Model/*.cpp)
foreach(file IN LISTS model)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${include_regex}\"")
  foreach(line IN LISTS lines)
    if(line MATCHES "gameplay/core/(Controller|View)/|foundation/SfxMgr\\.h|platform/display/Scheduler\\.h")
      string(STRIP "${line}" line)
      list(APPEND faults "${file}: ${line} (the model reaches these only through its own seams)")
    endif()
  endforeach()
endforeach()

if(faults)
  # One line each, unwrapped, so that a fault reads whole (and greps).
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "Layer check failed: ${count} includes reach past their layer")
endif()
