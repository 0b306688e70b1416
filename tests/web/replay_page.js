// The test page: the run named in the address (?run=normal) is played from
// /runs, and its trace is kept for the test when the game ends.
(function () {
  const params = new URLSearchParams(location.search);
  Module.arguments = ['/runs/' + (params.get('run') || 'normal') + '.txt'];
  const chained = Module.onExit;
  Module.onExit = function (status) {
    try {
      window.nightescapeTrace = FS.readFile('/trace.jsonl', { encoding: 'utf8' });
    } catch (e) {
      window.nightescapeTrace = '';
    }
    window.nightescapeStatus = status;
    if (chained) {
      chained(status);
    }
  };
})();
