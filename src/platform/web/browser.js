// What the game asks of the browser that SDL doesn't give it: lasting storage for the data folder, the lock that keeps
// a second tab off the same colony, the share sheet, links, sound after the first touch, the back gesture and the
// page going out of sight. The C++ side is platform/web/browser.h.

mergeInto(LibraryManager.library, {
  $DustwellBrowser__deps: ['$FS', '$IDBFS'],
  $DustwellBrowser__postset: 'DustwellBrowser.install();',
  $DustwellBrowser: {
    // The data folder lives in the browser's storage for the site. Everything written in it reaches that storage
    // through a flush started after each change.
    folder: '/dustwell',
    holdsFolder: true,
    sharing: false,
    onHidden: null,

    install: function() {
      var self = DustwellBrowser;
      // Before the game's first line runs, the folder holds what the last visit left, and this tab knows whether
      // another tab already has the colony. The game waits for both.
      addOnPreRun(function() {
        addRunDependency('dustwell-folder');
        var waiting = 2;
        var ready = function() {
          if (--waiting === 0) removeRunDependency('dustwell-folder');
        };
        FS.mkdirTree(self.folder);
        FS.mount(IDBFS, {}, self.folder);
        FS.syncfs(true, function(error) {
          if (error) console.warn('The saved colony could not be read from the browser\'s storage:', error);
          self.learnStored(ready);
        });
        self.lockFolder(ready);
      });
      self.listenForGestures();
      self.keepBackEntry();
      document.addEventListener('visibilitychange', function() {
        self.tellHidden(document.visibilityState === 'hidden');
      });
      window.addEventListener('pagehide', function() {
        self.tellHidden(true);
      });
    },

    // Held for as long as the page lives: the browser lets it go when the tab is closed or reloaded.
    lockFolder: function(ready) {
      var self = DustwellBrowser;
      if (!navigator.locks) return ready();  // Only secure pages have locks; without one, a tab can't be refused.
      navigator.locks.request('dustwell ' + self.folder, {ifAvailable: true}, function(lock) {
        self.holdsFolder = lock !== null;
        ready();
        return lock ? new Promise(function() {}) : undefined;
      }).catch(function(error) {
        console.warn('The colony could not be locked to this tab:', error);
        ready();
      });
    },

    // What the browser's storage holds, path by path, as this page last stored it: a change is sent in the same
    // moment as it is made, with nothing to read back first, so that it is on its way even if the page is closing.
    stored: null,

    learnStored: function(ready) {
      var self = DustwellBrowser;
      IDBFS.getRemoteSet(FS.lookupPath(self.folder).node.mount, function(error, remote) {
        if (error) console.warn('The browser\'s storage could not be read:', error);
        self.stored = error ? null : remote.entries;
        if (ready) ready();
      });
    },

    flush: function() {
      var self = DustwellBrowser;
      if (!self.stored) return self.learnStored(self.flush);  // After a failure, what is there is read again.
      var mount = FS.lookupPath(self.folder).node.mount;
      IDBFS.getLocalSet(mount, function(error, local) {
        if (error) return console.warn('The data folder could not be read:', error);
        var changed = Object.keys(local.entries).filter(function(path) {
          var was = self.stored[path];
          return !was || was.timestamp.getTime() !== local.entries[path].timestamp.getTime();
        });
        var gone = Object.keys(self.stored).filter(function(path) {
          return !local.entries[path];
        });
        if (changed.length === 0 && gone.length === 0) return;

        var transaction = IDBFS.dbs[mount.mountpoint].transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        changed.sort().forEach(function(path) {
          IDBFS.loadLocalEntry(path, function(error, entry) {
            if (!error) store.put(entry, path);
          });
        });
        gone.forEach(function(path) {
          store.delete(path);
        });
        transaction.oncomplete = function() {
          changed.forEach(function(path) {
            self.stored[path] = local.entries[path];
          });
          gone.forEach(function(path) {
            delete self.stored[path];
          });
        };
        transaction.onabort = function() {
          console.warn('The colony could not be kept in the browser\'s storage:', transaction.error);
          self.stored = null;
        };
        if (transaction.commit) transaction.commit();
      });
    },

    tellHidden: function(hidden) {
      var self = DustwellBrowser;
      if (self.onHidden) self.onHidden(hidden);
    },

    // Browsers let a page make sound only after a touch, a click or a key. SDL opens its audio once the page has had
    // one; a context that is still held, or was held again, is let go by the next.
    listenForGestures: function() {
      var resume = function() {
        var context = Module['SDL2'] && Module['SDL2'].audioContext;
        if (context && context.state === 'suspended') context.resume();
      };
      ['pointerdown', 'touchend', 'keydown'].forEach(function(type) {
        window.addEventListener(type, resume, {capture: true, passive: true});
      });
    },

    // The back gesture or key goes back through the page's history. An entry of the game's own stands on top of it,
    // so that going back leaves the game in place: the game gets its back key, and the entry is put back.
    keepBackEntry: function() {
      var mark = {dustwell: 'back'};
      var isMark = function(state) {
        return state !== null && typeof state === 'object' && state.dustwell === mark.dustwell;
      };
      if (!isMark(history.state)) history.pushState(mark, '');
      window.addEventListener('popstate', function(event) {
        if (isMark(event.state)) return;  // Forward again onto the game's entry.
        ['keydown', 'keyup'].forEach(function(type) {
          window.dispatchEvent(new KeyboardEvent(type, {key: 'BrowserBack', code: 'BrowserBack'}));
        });
        history.pushState(mark, '');
      });
    },

    download: function(file) {
      var url = URL.createObjectURL(file);
      var link = document.createElement('a');
      link.href = url;
      link.download = file.name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() {
        URL.revokeObjectURL(url);
      }, 60000);
    },

    notice: function(heading, words) {
      if (document.getElementById('notice')) return;  // The first says what went wrong.
      var notice = document.createElement('div');
      notice.id = 'notice';
      notice.setAttribute('role', 'alert');
      notice.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;' +
          'justify-content:center;gap:1em;padding:2em;background:#2b2118;color:#f1e3c8;font:18px/1.5 sans-serif;' +
          'text-align:center;z-index:10';
      var title = document.createElement('strong');
      title.textContent = heading;
      var text = document.createElement('p');
      text.style.maxWidth = '32em';
      text.textContent = words;
      notice.append(title, text);
      document.body.appendChild(notice);
    },
  },

  dustwell_web_data_folder__deps: ['$DustwellBrowser'],
  dustwell_web_data_folder: function() {
    return allocateUTF8(DustwellBrowser.folder);
  },

  dustwell_web_holds_folder__deps: ['$DustwellBrowser'],
  dustwell_web_holds_folder: function() {
    return DustwellBrowser.holdsFolder ? 1 : 0;
  },

  dustwell_web_store_changes__deps: ['$DustwellBrowser'],
  dustwell_web_store_changes: function() {
    DustwellBrowser.flush();
  },

  dustwell_web_on_hidden__deps: ['$DustwellBrowser'],
  dustwell_web_on_hidden: function(callback, data) {
    DustwellBrowser.onHidden = callback ? function(hidden) {
      {{{ makeDynCall('vii', 'callback') }}}(data, hidden ? 1 : 0);
    } : null;
  },

  // Gives 0 when there is neither a share sheet nor a picture to download.
  dustwell_web_share__deps: ['$DustwellBrowser'],
  dustwell_web_share: function(textPointer, linkPointer, imagePointer) {
    var self = DustwellBrowser;
    var data = {text: UTF8ToString(textPointer)};
    var link = UTF8ToString(linkPointer);
    if (link) data.url = link;
    var file = null;
    if (imagePointer) {
      try {
        file = new File([FS.readFile(UTF8ToString(imagePointer))], 'screenshot.png', {type: 'image/png'});
      } catch (error) {
        console.warn('The picture to share could not be read:', error);
      }
    }
    var withFile = file !== null && !!navigator.canShare && navigator.canShare({files: [file]});
    if (withFile) data.files = [file];
    if (navigator.share && (withFile || file === null)) {
      self.sharing = true;
      navigator.share(data).catch(function(error) {
        // The player closing the sheet is no failure; a sheet that won't open leaves the download.
        if (error.name !== 'AbortError' && file !== null) self.download(file);
      }).finally(function() {
        self.sharing = false;
      });
      return 1;
    }
    if (file === null) return 0;
    self.download(file);
    return 1;
  },

  dustwell_web_sharing__deps: ['$DustwellBrowser'],
  dustwell_web_sharing: function() {
    return DustwellBrowser.sharing ? 1 : 0;
  },

  dustwell_web_open_link: function(urlPointer) {
    // A tab of its own, which can't reach back into the game's.
    window.open(UTF8ToString(urlPointer), '_blank', 'noopener');
  },

  // Stands over the canvas, in place of a message box that would block the page.
  dustwell_web_show_notice__deps: ['$DustwellBrowser'],
  dustwell_web_show_notice: function(titlePointer, textPointer) {
    DustwellBrowser.notice(UTF8ToString(titlePointer), UTF8ToString(textPointer));
  },

  // An error the game could not go on from: its words go to the console as an error, and the player is told.
  dustwell_web_show_failure__deps: ['$DustwellBrowser'],
  dustwell_web_show_failure: function(whatPointer) {
    var what = UTF8ToString(whatPointer);
    console.error('Dustwell stopped: ' + what);
    DustwellBrowser.notice('Dustwell stopped with an error',
                           'Reload the page to carry on from the last save. (' + what + ')');
  },

  dustwell_web_may_play_sound: function() {
    // Before any touch, a context would only be held, and the browser would say so in its console.
    return !navigator.userActivation || navigator.userActivation.hasBeenActive ? 1 : 0;
  },
});
