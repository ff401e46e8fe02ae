/*
 * Makes the desktop implementation of each outside service and hands it to a `Service` under its
 * interface. A `StandIn` keeps a typed pointer beside that, so that callers can reach what the
 * interface does not offer. Making a `StandIns` installs the whole set.
 */
#pragma once

#include <memory>

#include "engine/base/environment.h"
#include "platform/ads/placeholder_ads.h"
#include "platform/app_events/journal_app_events.h"
#include "platform/attribution/local_attribution.h"
#include "platform/cloud/backend_cloud_auth.h"
#include "platform/cloud/backend_cloud_database.h"
#include "platform/cloud/backend_cloud_storage.h"
#include "platform/data_sdk/journal_data_sdk.h"
#include "platform/host/desktop_host.h"
#include "platform/hot_patch/recording_patch_runtime.h"
#include "platform/preferences/file_preference_store.h"
#include "platform/service.h"
#include "platform/social/backend_social_login.h"
#include "platform/store/test_store.h"

namespace zg {

/// Installs the desktop's `Implementation` of an outside service, and lets a test reach its switches.
template <class Interface, class Implementation>
class StandIn {
 public:
  // With no arguments this is also the default constructor, which the members without an
  // initialiser use. The unique_ptr it passes on fits both constructors equally well; the private
  // one is chosen because it is no template.
  template <class... Arguments>
  explicit StandIn(Arguments&&... arguments)
      : StandIn(std::make_unique<Implementation>(std::forward<Arguments>(arguments)...)) {}

  Implementation* operator->() const { return implementation_; }

 private:
  // The pointer is taken before `made` is moved from. That relies on `implementation_` being
  // declared before `service_`, as members are initialised in order of declaration.
  explicit StandIn(std::unique_ptr<Implementation> made) : implementation_(made.get()), service_(std::move(made)) {}

  // Not owning: the object was handed to `service_`.
  Implementation* implementation_;
  Service<Interface> service_;
};

/// The stand-in for each outside service. They are made once the data folder and the settings are set.
struct StandIns {
  StandIn<PreferenceStore, FilePreferenceStore> preferences{Environment::DataDir()};
  StandIn<AndroidHost, DesktopHost> host;
  StandIn<CloudAuth, BackendCloudAuth> cloudAuth{Environment::DataDir()};
  StandIn<CloudDatabase, BackendCloudDatabase> cloudDatabase;
  StandIn<CloudStorage, BackendCloudStorage> cloudStorage;
  StandIn<HotPatchRuntime, RecordingPatchRuntime> hotPatchRuntime;
  StandIn<DataSdk, JournalDataSdk> dataSdk;
  StandIn<Attribution, LocalAttribution> attribution;
  StandIn<AppEvents, JournalAppEvents> appEvents;
  StandIn<SocialLogin, BackendSocialLogin> socialLogin{Environment::DataDir()};
  StandIn<InAppStore, TestStore> store;
  StandIn<AdSdk, PlaceholderAds> ads;
};

}  // namespace zg
